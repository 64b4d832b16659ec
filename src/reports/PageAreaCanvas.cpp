// Report sheets drawn through to the device, texts kept inside the page area.
#include "reports/PageAreaCanvas.h"

#include <algorithm>

#include "reports/ReportDraw.h"

void PageAreaCanvas::Attach(Canvas& target, int rightEdge) {
    target_ = &target;
    rightEdge_ = rightEdge;
    // Every sheet starts from the canvas defaults, as a fresh recording does.
    SetPen(Pen{});
    SetBrush(Brush{});
    SetFont(Font{});
    MoveTo(0, 0);
}

Canvas& PageAreaCanvas::Target() {
    target_->SetPen(pen());
    target_->SetBrush(brush());
    target_->SetFont(font());
    return *target_;
}

void PageAreaCanvas::DoLine(Point from, Point to) {
    Target().Line(from.x, from.y, to.x, to.y);
}
void PageAreaCanvas::DoRectangle(int left, int top, int right, int bottom) {
    Target().Rectangle(left, top, right, bottom);
}
void PageAreaCanvas::DoEllipse(int left, int top, int right, int bottom) {
    Target().Ellipse(left, top, right, bottom);
}
void PageAreaCanvas::DoArc(int left, int top, int right, int bottom, Point start, Point end) {
    Target().Arc(left, top, right, bottom, start.x, start.y, end.x, end.y);
}
void PageAreaCanvas::DoPolygon(const std::vector<Point>& points) {
    Target().Polygon(points);
}
void PageAreaCanvas::DoPolyline(const std::vector<Point>& points) {
    Target().Polyline(points);
}
void PageAreaCanvas::DoClip(bool on, int left, int top, int right, int bottom) {
    if (on)
        Target().SetClip(left, top, right, bottom);
    else
        Target().ClearClip();
}
void PageAreaCanvas::DoBeginImageArea(int left, int top, int right, int bottom) {
    Target().BeginImageArea(left, top, right, bottom);
}
void PageAreaCanvas::DoEndImageArea() {
    Target().EndImageArea();
}
void PageAreaCanvas::DoMaskShapes(const std::vector<MaskShape>& shapes) {
    Target().MaskShapes(shapes);
}

// A text written left to right that starts inside the area and whose last visible cell would pass the edge gets
// cells narrow enough to end there; its height stays. Blanks at its end print nothing and do not count.
void PageAreaCanvas::DoText(Point at, std::u16string_view text) {
    Canvas& t = Target();
    const Font& f = font();
    const int cells = VisibleTextCells(text);
    if (!f.vertical && f.escapement == 0 && cells > 0 && at.x < rightEdge_ &&
        at.x + VisibleTextWidth(f, text) > rightEdge_) {
        Font narrow = f;
        narrow.width = std::max(1, (rightEdge_ - at.x) / cells);
        t.SetFont(narrow);
    }
    t.TextOut(at.x, at.y, text);
}
