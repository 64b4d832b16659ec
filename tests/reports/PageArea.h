// What a recorded report sheet draws outside the page area that the print fit puts on a printer's printable area:
// every text by the cells it fills (turned or written top to bottom as drawn), every stroke with half its pen
// around it, each cut by the clip in force.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/Metafile.h"
#include "platform/Text.h"
#include "reports/ReportDraw.h"

namespace page_area {

struct Box {
    double left, top, right, bottom;
};

inline bool Blank(char16_t c) {
    return c == u' ' || c == u'\u3000';
}

// The box of the cells from..to of a text (in cells from its origin), turned or written top to bottom as drawn;
// across its line it spans the fractions from `over` to `under` of the font's height.
inline Box CellsBox(const Metafile::Record& r, int fromCell, int toCell, double over = 0.0, double under = 1.0) {
    const Font& f = r.font;
    const double cell = f.width > 0 ? f.width : f.height / 2;
    const double start = fromCell * cell, end = toCell * cell;
    const double x = r.points[0].x, y = r.points[0].y;
    if (f.vertical) // a column left of the origin, running down
        return Box{x - f.height * under, y + start, x - f.height * over, y + end};
    // Turned counter-clockwise by the escapement about the origin, y growing downwards.
    const double a = f.escapement / 10.0 * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(a), sn = std::sin(a);
    Box b{1e300, 1e300, -1e300, -1e300};
    for (double px : {start, end})
        for (double py : {f.height * over, f.height * under}) {
            const double dx = x + px * cs + py * sn, dy = y - px * sn + py * cs;
            b = {std::min(b.left, dx), std::min(b.top, dy), std::max(b.right, dx), std::max(b.bottom, dy)};
        }
    return b;
}

// The cells a text fills, without the blanks at its ends, which print nothing; nothing for a blank text.
inline std::optional<Box> TextBox(const Metafile::Record& r) {
    const std::u16string& t = r.text;
    std::size_t from = 0, to = t.size();
    while (from < to && Blank(t[from]))
        ++from;
    while (to > from && Blank(t[to - 1]))
        --to;
    if (from == to)
        return std::nullopt;
    const std::u16string_view v(t);
    return CellsBox(r, TextCells(v.substr(0, from)), TextCells(v.substr(0, to)));
}

inline Box PointsBox(const std::vector<Point>& points, std::size_t count, double grow) {
    Box b{1e300, 1e300, -1e300, -1e300};
    for (std::size_t i = 0; i < count && i < points.size(); ++i)
        b = {std::min<double>(b.left, points[i].x), std::min<double>(b.top, points[i].y),
             std::max<double>(b.right, points[i].x), std::max<double>(b.bottom, points[i].y)};
    return {b.left - grow, b.top - grow, b.right + grow, b.bottom + grow};
}

// The sheet's white ground: filled and outlined in white, it prints nothing.
inline bool WhiteGround(const Metafile::Record& r) {
    return r.op == Metafile::Op::Rectangle && r.pen.colour == WHITE && r.brush.colour == WHITE &&
           r.brush.style == BrushStyle::Solid;
}

// The box of what a record draws, or nothing for a record that draws nothing there.
inline std::optional<Box> DrawnBox(const Metafile::Record& r) {
    const double half = r.pen.style == PenStyle::Clear ? 0.0 : std::max(r.pen.width, 1) / 2.0;
    switch (r.op) {
    case Metafile::Op::Text:
        return TextBox(r);
    case Metafile::Op::Line:
    case Metafile::Op::Polygon:
    case Metafile::Op::Polyline:
        return PointsBox(r.points, r.points.size(), half);
    case Metafile::Op::Rectangle:
    case Metafile::Op::Ellipse:
        if (WhiteGround(r))
            return std::nullopt;
        return PointsBox(r.points, 2, half);
    case Metafile::Op::Arc:
        return PointsBox(r.points, 2, half);
    default:
        return std::nullopt;
    }
}

// One line per record that draws outside the area of the sheet drawn at scale, naming what and where (mm).
inline std::vector<std::string> OutsidePageArea(const Metafile& sheet, double scale) {
    const Box area{0.0, 0.0, PAGE_AREA_WIDTH_MM * scale, PAGE_AREA_HEIGHT_MM * scale};
    std::optional<Box> clip;
    std::vector<std::string> found;
    for (const Metafile::Record& r : sheet.records()) {
        if (r.op == Metafile::Op::Clip) {
            clip = Box{double(r.points[0].x), double(r.points[0].y), double(r.points[1].x), double(r.points[1].y)};
            continue;
        }
        if (r.op == Metafile::Op::NoClip) {
            clip.reset();
            continue;
        }
        std::optional<Box> b = DrawnBox(r);
        if (!b)
            continue;
        if (clip)
            b = Box{std::max(b->left, clip->left), std::max(b->top, clip->top), std::min(b->right, clip->right),
                    std::min(b->bottom, clip->bottom)};
        if (b->left > b->right || b->top > b->bottom)
            continue;
        // A stroke of one device unit on the edge itself still prints; a tolerance of half a unit keeps it.
        if (b->left < area.left - 0.5 || b->top < area.top - 0.5 || b->right > area.right + 0.5 ||
            b->bottom > area.bottom + 0.5) {
            const char* what = r.op == Metafile::Op::Text ? "text" : "stroke";
            char where[96];
            std::snprintf(where, sizeof where, " at %.1f..%.1f x %.1f..%.1f mm", b->left / scale, b->right / scale,
                          b->top / scale, b->bottom / scale);
            found.push_back(std::string(what) + " \"" + ToUtf8(r.text) + "\"" + where);
        }
    }
    return found;
}

} // namespace page_area
