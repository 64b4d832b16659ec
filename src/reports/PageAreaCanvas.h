// The canvas a report sheet is drawn on: it passes every call to the device's canvas, and writes a text that would
// run past the right edge of the page area in narrower cells, so that all of it stays on the paper.
#pragma once

#include "platform/Canvas.h"

class PageAreaCanvas : public Canvas {
public:
    // Draws on target, whose page area ends rightEdge device units from the sheet's left edge; the pen, brush and
    // font start from their defaults.
    void Attach(Canvas& target, int rightEdge);

protected:
    void DoLine(Point from, Point to) override;
    void DoRectangle(int left, int top, int right, int bottom) override;
    void DoEllipse(int left, int top, int right, int bottom) override;
    void DoArc(int left, int top, int right, int bottom, Point start, Point end) override;
    void DoPolygon(const std::vector<Point>& points) override;
    void DoPolyline(const std::vector<Point>& points) override;
    void DoText(Point at, std::u16string_view text) override;
    void DoClip(bool on, int left, int top, int right, int bottom) override;
    void DoBeginImageArea(int left, int top, int right, int bottom) override;
    void DoEndImageArea() override;
    void DoMaskShapes(const std::vector<MaskShape>& shapes) override;

private:
    Canvas& Target(); // with this canvas's pen, brush and font
    Canvas* target_ = nullptr;
    int rightEdge_ = 0;
};
