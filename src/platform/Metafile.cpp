// Recording and replay of drawing calls.
#include "platform/Metafile.h"

#include <cstdio>

#include "platform/Text.h"

// Every record takes the pen, brush and font that are current at the call, so a replay can restore
// them record by record without separate state records; the shapes field starts empty and only
// DoMaskShapes fills it.
void Metafile::Add(Op op, std::vector<Point> points, std::u16string text) {
    records_.push_back({op, pen(), brush(), font(), std::move(points), std::move(text), {}});
}

void Metafile::DoLine(Point from, Point to) {
    Add(Op::Line, {from, to});
}
void Metafile::DoRectangle(int l, int t, int r, int b) {
    Add(Op::Rectangle, {{l, t}, {r, b}});
}
void Metafile::DoEllipse(int l, int t, int r, int b) {
    Add(Op::Ellipse, {{l, t}, {r, b}});
}
// Four points in the order Replay reads them: box top-left, box bottom-right, start point, end
// point.
void Metafile::DoArc(int l, int t, int r, int b, Point s, Point e) {
    Add(Op::Arc, {{l, t}, {r, b}, s, e});
}
void Metafile::DoPolygon(const std::vector<Point>& p) {
    Add(Op::Polygon, p);
}
void Metafile::DoPolyline(const std::vector<Point>& p) {
    Add(Op::Polyline, p);
}
void Metafile::DoText(Point at, std::u16string_view text) {
    Add(Op::Text, {at}, std::u16string(text));
}
// Switching clipping off records a NoClip with no points, and Replay turns that into ClearClip
// rather than SetClip.
void Metafile::DoClip(bool on, int l, int t, int r, int b) {
    if (on)
        Add(Op::Clip, {{l, t}, {r, b}});
    else
        Add(Op::NoClip, {});
}

void Metafile::DoBeginImageArea(int l, int t, int r, int b) {
    Add(Op::ImageArea, {{l, t}, {r, b}});
}
void Metafile::DoEndImageArea() {
    Add(Op::EndImageArea, {});
}

void Metafile::DoMaskShapes(const std::vector<MaskShape>& shapes) {
    // With OneByOne the shapes go to the base Canvas handling, so no MaskShapes record is made
    // here; whatever that handling draws comes back through the Do methods and is recorded as
    // ordinary records.
    if (masks_ == Masks::OneByOne) {
        Canvas::DoMaskShapes(shapes);
        return;
    }
    Add(Op::MaskShapes, {});
    // Add has just pushed this record, so back() is the MaskShapes record, and it gets the shapes
    // after being created with no points.
    records_.back().shapes = shapes;
}

// Pen, brush and font are set on target before every record, even when they have not changed, so
// the target's own state between records never leaks in. Each case reads the number of points that
// the matching Do method gave its record.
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
        case Op::ImageArea:
            target.BeginImageArea(p[0].x, p[0].y, p[1].x, p[1].y);
            break;
        case Op::EndImageArea:
            target.EndImageArea();
            break;
        case Op::MaskShapes:
            target.MaskShapes(r.shapes);
            break;
        }
    }
}

// Texts come out in the order they were drawn, and only Text records count.
std::vector<std::u16string> Metafile::Texts() const {
    std::vector<std::u16string> out;
    for (const Record& r : records_)
        if (r.op == Op::Text)
            out.push_back(r.text);
    return out;
}

// The matching records are copied, in recording order; an Op that was never drawn gives an empty
// vector.
std::vector<Metafile::Record> Metafile::Of(Op op) const {
    std::vector<Record> out;
    for (const Record& r : records_)
        if (r.op == op)
            out.push_back(r);
    return out;
}

namespace {

// Name indexes this table by the Op value, so its order must follow the enum: 12 names for 12 ops.
// An Op added without a name here is dumped as "?" and its number.
const char* const OP_NAMES[] = {"line", "rectangle", "ellipse", "arc",       "polygon",      "polyline",
                                "text", "clip",      "noclip",  "imagearea", "endimagearea", "maskshapes"};
// These tables are indexed the same way, by the numeric value of the pen style, pen mode, brush
// style and font face.
const char* const PEN_STYLES[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "clear"};
const char* const PEN_MODES[] = {"copy", "xor", "not", "mask"};
const char* const BRUSH_STYLES[] = {"solid", "clear",     "horizontal", "vertical",
                                    "cross", "fdiagonal", "bdiagonal",  "diagcross"};
const char* const FONT_FACES[] = {"gothic", "mincho", "pgothic", "ui"};

// An enumeration's name, or its number when a value lies outside the names (never from our own drawings).
template <typename E, std::size_t N> std::string Name(E value, const char* const (&names)[N]) {
    // A negative value converts to a very large size_t, so it also falls through to the "?" form.
    const auto i = static_cast<std::size_t>(value);
    if (i < N)
        return names[i];
    return std::string("?").append(std::to_string(i));
}

std::string Hex(Colour c) {
    char s[8];
    // "#" and three two-digit hex pairs take 7 characters plus the terminator, which is exactly
    // what s holds.
    std::snprintf(s, sizeof s, "#%02X%02X%02X", ColourR(c), ColourG(c), ColourB(c));
    return s;
}

std::string Quoted(std::u16string_view text) {
    std::string out = "\"";
    auto escape = [&out](unsigned u) {
        char s[8];
        std::snprintf(s, sizeof s, "\\u%04X", u);
        out += s;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out += ToUtf8(text.substr(i, 2));
            ++i;
        } else if (high || low || c < 0x20 || c == 0x7F) {
            escape(c);
        } else if (c == u'"' || c == u'\\') {
            // Only a quote and a backslash get a backslash in front; the unit is ASCII here, so
            // the narrowing cast keeps it intact.
            out += '\\';
            out += static_cast<char>(c);
        } else {
            out += ToUtf8(text.substr(i, 1));
        }
    }
    return out.append("\"");
}

void AppendPen(std::string& out, const Pen& p) {
    out.append("pen ").append(Hex(p.colour)).append(" width=").append(std::to_string(p.width));
    out.append(" ").append(Name(p.style, PEN_STYLES)).append(" ").append(Name(p.mode, PEN_MODES)).append("\n");
}

void AppendBrush(std::string& out, const Brush& b) {
    out.append("brush ").append(Hex(b.colour)).append(" ").append(Name(b.style, BRUSH_STYLES)).append("\n");
}

void AppendFont(std::string& out, const Font& f) {
    out.append("font ").append(Name(f.face, FONT_FACES)).append(" height=").append(std::to_string(f.height));
    out.append(" width=").append(std::to_string(f.width)).append(" weight=").append(std::to_string(f.weight));
    out.append(" escapement=").append(std::to_string(f.escapement)).append(" ").append(Hex(f.colour));
    // Each flag is written only when it is set, so a plain font line ends at its colour.
    if (f.italic)
        out.append(" italic");
    if (f.underline)
        out.append(" underline");
    if (f.vertical)
        out.append(" vertical");
    out.append("\n");
}

} // namespace

std::string Metafile::Dump() const {
    std::string out;
    // The state a fresh canvas starts with: a change from it is written before the first call it applies to.
    Pen pen;
    Brush brush;
    Font font;
    for (const Record& r : records_) {
        // The assignment inside the call first updates the tracked pen, then writes it, so a later
        // record with the same pen writes no pen line.
        if (r.pen != pen)
            AppendPen(out, pen = r.pen);
        if (r.brush != brush)
            AppendBrush(out, brush = r.brush);
        if (r.font != font)
            AppendFont(out, font = r.font);
        out.append(Name(r.op, OP_NAMES));
        for (const Point& p : r.points)
            out.append(" ").append(std::to_string(p.x)).append(",").append(std::to_string(p.y));
        if (r.op == Op::Text)
            out.append(" ").append(Quoted(r.text));
        out.append("\n");
    }
    return out;
}
