// A canvas that records every drawing call with the state it was drawn in, replays it onto another canvas and lets
// tests look at what was drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"

class Metafile : public Canvas {
public:
    enum class Op {
        Line,
        Rectangle,
        Ellipse,
        Arc,
        Polygon,
        Polyline,
        Text,
        Clip,
        NoClip,
        ImageArea,
        EndImageArea,
        MaskShapes, // only on a recording that keeps mask shapes together
    };

    // How a MaskShapes call is recorded: as the shapes drawn one by one (what a canvas that draws them so gets), or
    // as one record, which a replay hands on as one call so that a raster device can put them on together.
    enum class Masks { OneByOne, Together };
    explicit Metafile(Masks masks = Masks::OneByOne) : masks_(masks) {}

    struct Record {
        Op op;
        Pen pen;
        Brush brush;
        Font font;
        std::vector<Point> points; // line ends; box corners; arc box, start and end; polygon points; text origin
        std::u16string text;
        std::vector<MaskShape> shapes; // of a MaskShapes record
        bool operator==(const Record&) const = default;
    };

    const std::vector<Record>& records() const { return records_; }
    void Clear() { records_.clear(); }

    // Draws every record onto target with the state it was recorded in.
    void Replay(Canvas& target) const;

    // Test helpers: the texts drawn, in order, and the records of one kind.
    std::vector<std::u16string> Texts() const;
    std::vector<Record> Of(Op op) const;

    // The recording as text, one call a line, each change of pen, brush or font on a line of its own before the
    // call it applies to: the form golden tests compare with a reviewed file. Numbers are written as they are,
    // colours as #RRGGBB, texts as UTF-8 in quotes with \" \\ and \uXXXX (control characters and unpaired
    // surrogates) escaped.
    std::string Dump() const;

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
    void Add(Op op, std::vector<Point> points, std::u16string text = {});
    Masks masks_;
    std::vector<Record> records_;
};
