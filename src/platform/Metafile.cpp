// Recording and replay of drawing calls.
#include "platform/Metafile.h"

void Metafile::Add(Op op, std::vector<Point> points, std::u16string text) {
    records_.push_back({op, pen(), brush(), font(), std::move(points), std::move(text)});
}

void Metafile::DoLine(Point from, Point to) { Add(Op::Line, {from, to}); }
void Metafile::DoRectangle(int l, int t, int r, int b) { Add(Op::Rectangle, {{l, t}, {r, b}}); }
void Metafile::DoEllipse(int l, int t, int r, int b) { Add(Op::Ellipse, {{l, t}, {r, b}}); }
void Metafile::DoArc(int l, int t, int r, int b, Point s, Point e) { Add(Op::Arc, {{l, t}, {r, b}, s, e}); }
void Metafile::DoPolygon(const std::vector<Point>& p) { Add(Op::Polygon, p); }
void Metafile::DoPolyline(const std::vector<Point>& p) { Add(Op::Polyline, p); }
void Metafile::DoText(Point at, std::u16string_view text) { Add(Op::Text, {at}, std::u16string(text)); }
void Metafile::DoClip(bool on, int l, int t, int r, int b) {
    if (on)
        Add(Op::Clip, {{l, t}, {r, b}});
    else
        Add(Op::NoClip, {});
}

void Metafile::Replay(Canvas& target) const {
    for (const Record& r : records_) {
        target.SetPen(r.pen);
        target.SetBrush(r.brush);
        target.SetFont(r.font);
        const auto& p = r.points;
        switch (r.op) {
        case Op::Line:
            target.Line(p[0].x, p[0].y, p[1].x, p[1].y);
            break;
        case Op::Rectangle:
            target.Rectangle(p[0].x, p[0].y, p[1].x, p[1].y);
            break;
        case Op::Ellipse:
            target.Ellipse(p[0].x, p[0].y, p[1].x, p[1].y);
            break;
        case Op::Arc:
            target.Arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
            break;
        case Op::Polygon:
            target.Polygon(p);
            break;
        case Op::Polyline:
            target.Polyline(p);
            break;
        case Op::Text:
            target.TextOut(p[0].x, p[0].y, r.text);
            break;
        case Op::Clip:
            target.SetClip(p[0].x, p[0].y, p[1].x, p[1].y);
            break;
        case Op::NoClip:
            target.ClearClip();
            break;
        }
    }
}

std::vector<std::u16string> Metafile::Texts() const {
    std::vector<std::u16string> out;
    for (const Record& r : records_)
        if (r.op == Op::Text)
            out.push_back(r.text);
    return out;
}

std::vector<Metafile::Record> Metafile::Of(Op op) const {
    std::vector<Record> out;
    for (const Record& r : records_)
        if (r.op == op)
            out.push_back(r);
    return out;
}
