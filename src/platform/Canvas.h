// The drawing surface of the plan view and the report pages: pen, brush, font and the handful of primitives they
// use, in integer device coordinates. The same drawing code paints the screen, the preview, PDF and the printer,
// and a Metafile records it for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Colour.h"

class Metafile;

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
// How a stroke or fill combines with what is there: copy, XOR, inverse of the destination, AND (mask).
enum class PenMode { Copy, Xor, Not, Mask };
enum class BrushStyle { Solid, Clear, Horizontal, Vertical, Cross, FDiagonal, BDiagonal, DiagCross };

struct Pen {
    Colour colour = BLACK;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    Colour colour = WHITE;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

// The font families the drawings name; the Qt side maps them to installed faces.
enum class FontFace { Gothic, Mincho, PGothic, Ui };

struct Font {
    FontFace face = FontFace::Gothic;
    int height = 12;  // cell height, device units
    int width = 0;    // half-width cell width, device units; 0 = half the height
    int weight = 400; // 400, 600, 800
    bool italic = false;
    bool underline = false;
    int escapement = 0;    // tenths of a degree, counter-clockwise
    bool vertical = false; // written top to bottom (the "@" faces)
    Colour colour = BLACK;
    bool operator==(const Font&) const = default;
};

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};

struct Size {
    int cx, cy;
    bool operator==(const Size&) const = default;
};

// The part of the plan sheet to draw, in sheet pixels; a drawing may skip what lies outside it.
struct SheetArea {
    int left, top, width, height;
};

// A shape filled and outlined in one colour in the mask mode: a rectangle (points[0] the top left corner, points[1]
// the exclusive bottom right one) or a polygon.
struct MaskShape {
    bool rectangle;
    Colour colour;
    int penWidth;
    std::vector<Point> points;
    bool operator==(const MaskShape&) const = default;
};

// Character cells of a text in the fixed-pitch faces: one for what the Japanese code page writes in one byte
// (ASCII and half-width katakana), two for everything else (kanji, kana, ■, Ⅰ, ①, ㎡ …).
int TextCells(std::u16string_view text);

// The display lines of a memo widthPx wide in ＭＳ ゴシック 12 px, whose half-width cell is 6 px: a line holds
// widthPx / 6 cells. A line that overflows breaks after its last half-width blank, else before the character that
// overflows; CR LF, LF or CR alone is one hard break; an empty last line is no line. A surrogate pair is never split.
std::vector<std::u16string> WrapMemoLines(std::u16string_view text, int widthPx);

class Canvas {
public:
    virtual ~Canvas() = default;

    // State. Setting the brush colour while the style is clear makes the brush solid again; drawings that want a
    // clear brush set the style after the colour.
    void SetPen(const Pen& p) { pen_ = p; }
    void SetBrush(const Brush& b) { brush_ = b; }
    void SetBrushColour(Colour c) {
        brush_.colour = c;
        if (brush_.style == BrushStyle::Clear)
            brush_.style = BrushStyle::Solid;
    }
    void SetBrushStyle(BrushStyle s) { brush_.style = s; }
    void SetFont(const Font& f) { font_ = f; }
    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    const Font& font() const { return font_; }
    Pen& pen() { return pen_; }
    Font& font() { return font_; }

    void MoveTo(int x, int y) { pos_ = {x, y}; }
    void LineTo(int x, int y) {
        DoLine(pos_, {x, y});
        pos_ = {x, y};
    }
    Point CurrentPoint() const { return pos_; }
    void Line(int x1, int y1, int x2, int y2) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }

    // Right and bottom are exclusive, as on the Windows canvas the drawings were laid out for.
    void Rectangle(int left, int top, int right, int bottom) { DoRectangle(left, top, right, bottom); }
    void Ellipse(int left, int top, int right, int bottom) { DoEllipse(left, top, right, bottom); }
    // Counter-clockwise from the ray towards (xs, ys) to the ray towards (xe, ye), on the ellipse in the box.
    void Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
        DoArc(left, top, right, bottom, {xs, ys}, {xe, ye});
    }
    void Polygon(const std::vector<Point>& points) { DoPolygon(points); }
    void Polyline(const std::vector<Point>& points) { DoPolyline(points); }
    // (x, y) is the top left corner of the first text cell, before any rotation.
    void TextOut(int x, int y, std::u16string_view text) {
        if (!text.empty())
            DoText({x, y}, text);
    }
    // Unrotated advance and cell height of text in the current font.
    Size TextExtent(std::u16string_view text) const;
    int TextWidth(std::u16string_view text) const { return TextExtent(text).cx; }

    // Draws the shapes in order, each with a solid pen of its width and a solid brush of its colour in the mask mode,
    // and leaves the last shape's pen and brush set. A mask (AND) neither depends on the order of the shapes nor on
    // repeating one, so a raster device may combine the shapes into one image and put that on the drawing in one pass.
    void MaskShapes(const std::vector<MaskShape>& shapes) {
        if (shapes.empty())
            return;
        DoMaskShapes(shapes);
        SetMaskPens(shapes.back());
    }

    // Draws layers recorded on a Metafile that started in this canvas's state, as replaying the recording would, and
    // leaves the pen, brush, font and current point the recording ended with. A raster device may keep the pixels
    // the layers give and put them back while the same layers come again on the same ground.
    void DrawLayers(const Metafile& layers);

    // Clip further drawing to a rectangle (right and bottom exclusive), or clip nothing.
    void SetClip(int left, int top, int right, int bottom) { DoClip(true, left, top, right, bottom); }
    void ClearClip() { DoClip(false, 0, 0, 0, 0); }

    // An area drawn with mask or XOR pens (right and bottom exclusive). Devices that ignore those modes (PDF and
    // printers) draw what comes until EndImageArea into a white image of the area at their own resolution and put
    // the image in place; raster devices draw as usual. Areas do not nest.
    void BeginImageArea(int left, int top, int right, int bottom) { DoBeginImageArea(left, top, right, bottom); }
    void EndImageArea() { DoEndImageArea(); }

protected:
    virtual void DoLine(Point from, Point to) = 0;
    virtual void DoRectangle(int left, int top, int right, int bottom) = 0;
    virtual void DoEllipse(int left, int top, int right, int bottom) = 0;
    virtual void DoArc(int left, int top, int right, int bottom, Point start, Point end) = 0;
    virtual void DoPolygon(const std::vector<Point>& points) = 0;
    virtual void DoPolyline(const std::vector<Point>& points) = 0;
    virtual void DoText(Point at, std::u16string_view text) = 0;
    virtual void DoClip(bool on, int left, int top, int right, int bottom) = 0;
    virtual void DoBeginImageArea(int, int, int, int) {}
    virtual void DoEndImageArea() {}
    // Replays the recording onto this canvas.
    virtual void DoLayers(const Metafile& layers);
    // Draws each shape in turn through the primitives.
    virtual void DoMaskShapes(const std::vector<MaskShape>& shapes);
    void SetMaskPens(const MaskShape& shape) {
        SetPen(Pen{shape.colour, shape.penWidth, PenStyle::Solid, PenMode::Mask});
        SetBrush(Brush{shape.colour, BrushStyle::Solid});
    }

private:
    Pen pen_;
    Brush brush_;
    Font font_;
    Point pos_{0, 0};
};
