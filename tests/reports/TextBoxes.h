// Where the texts of a recorded report sheet stand against each other and against the sheet's frame lines: a text
// whose cells cover another text's cells, and a frame line that runs through a text's cells.
#pragma once

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "PageArea.h"

namespace text_boxes {

using page_area::Box;

// A run of printing characters of a text record.
struct PlacedText {
    Box box;
    std::u16string text;
    int record;
};

// A straight frame line along an axis, with half its pen around it.
struct FrameLine {
    Box box;
    bool vertical;
};

struct SheetLayout {
    std::vector<PlacedText> texts;
    std::vector<FrameLine> lines;
    int records = 0;
};

inline void AddSegment(SheetLayout& s, Point a, Point b, double half) {
    if (a.x != b.x && a.y != b.y)
        return;
    const Box box{std::min<double>(a.x, b.x) - half, std::min<double>(a.y, b.y) - half,
                  std::max<double>(a.x, b.x) + half, std::max<double>(a.y, b.y) + half};
    s.lines.push_back({box, a.x == b.x && a.y != b.y});
}

// Where a character of the report's Gothic inks its cell, as fractions of the cell's height from its top (read off
// IPA Gothic's glyph bounds): a rule of the box-drawing block at the middle, a kanji nearly from top to bottom, kana
// and full-width signs a little less, a half-width character down to its baseline or through its descender.
struct InkSpan {
    double over, under;
};
inline InkSpan InkOf(char16_t c) {
    if (c >= 0x2500 && c <= 0x257F)
        return {0.45, 0.55};
    if (c >= 0x4E00 && c <= 0x9FFF)
        return {0.04, 0.94};
    if (std::u16string_view(u"gjpqy,;_").find(c) != std::u16string_view::npos)
        return {0.10, 0.97};
    if (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F))
        return {0.10, 0.88};
    if (c == u'【' || c == u'】' || c == u'（' || c == u'）' || c == u'「' || c == u'」' || c == u'『' || c == u'』')
        return {0.04, 0.94};
    return {0.07, 0.88};
}

// Each run of printing characters of a text, from its ink's top to its bottom: the blanks between them print
// nothing, and a form lines its columns up by them, with its frame lines running through the blanks. A run's glyphs
// leave a twentieth of a full-width cell free at its two ends.
inline void AddInk(SheetLayout& s, const Metafile::Record& r) {
    const std::u16string_view t(r.text);
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && page_area::Blank(t[i]))
            ++i;
        std::size_t end = i;
        InkSpan ink{1.0, 0.0};
        for (; end < t.size() && !page_area::Blank(t[end]); ++end)
            ink = {std::min(ink.over, InkOf(t[end]).over), std::max(ink.under, InkOf(t[end]).under)};
        if (end > i) {
            Box b = page_area::CellsBox(r, TextCells(t.substr(0, i)), TextCells(t.substr(0, end)), ink.over, ink.under);
            const Font& f = r.font;
            const double bearing = 0.05 * (f.width > 0 ? 2 * f.width : f.height);
            if (f.escapement == 0 && !f.vertical)
                b.left += bearing, b.right -= bearing;
            s.texts.push_back({b, std::u16string(t.substr(i, end - i)), s.records});
        }
        i = end;
    }
}

// The texts and frame lines of a sheet outside any clip: what a clip frames (the report plan) places its labels by
// rules of its own.
inline SheetLayout LayoutOf(const Metafile& sheet) {
    SheetLayout s;
    bool clipped = false;
    for (const Metafile::Record& r : sheet.records()) {
        if (r.op == Metafile::Op::Clip || r.op == Metafile::Op::NoClip) {
            clipped = r.op == Metafile::Op::Clip;
            continue;
        }
        if (clipped)
            continue;
        if (r.op == Metafile::Op::Text) {
            ++s.records;
            AddInk(s, r);
            continue;
        }
        if (r.pen.style == PenStyle::Clear || r.pen.colour == WHITE)
            continue;
        const double half = std::max(r.pen.width, 1) / 2.0;
        const std::vector<Point>& p = r.points;
        switch (r.op) {
        case Metafile::Op::Line:
            AddSegment(s, p[0], p[1], half);
            break;
        case Metafile::Op::Polyline:
            for (std::size_t i = 1; i < p.size(); ++i)
                AddSegment(s, p[i - 1], p[i], half);
            break;
        case Metafile::Op::Rectangle: {
            // A rectangle of the Windows convention ends one unit before its right and bottom corner.
            const Point tl = p[0], br{p[1].x - 1, p[1].y - 1};
            AddSegment(s, tl, {br.x, tl.y}, half);
            AddSegment(s, {br.x, tl.y}, br, half);
            AddSegment(s, br, {tl.x, br.y}, half);
            AddSegment(s, {tl.x, br.y}, tl, half);
            break;
        }
        default:
            break;
        }
    }
    return s;
}

// How far the two boxes reach into each other across and down; both positive when they overlap.
inline double OverlapX(const Box& a, const Box& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left);
}
inline double OverlapY(const Box& a, const Box& b) {
    return std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
}

inline std::string Where(const Box& b, double scale) {
    char where[96];
    std::snprintf(where, sizeof where, " at %.1f..%.1f x %.1f..%.1f mm", b.left / scale, b.right / scale, b.top / scale,
                  b.bottom / scale);
    return where;
}

// One line for each pair of texts whose cells overlap by more than tolerance device units both ways, and for each
// text that a frame line runs through: a vertical line more than tolerance inside its left and right ends along
// more than tolerance of its height, or a horizontal one likewise.
inline std::vector<std::string> Collisions(const Metafile& sheet, double scale, double tolerance) {
    const SheetLayout s = LayoutOf(sheet);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < s.texts.size(); ++i) {
        const PlacedText& a = s.texts[i];
        for (std::size_t j = i + 1; j < s.texts.size(); ++j) {
            const PlacedText& b = s.texts[j];
            if (a.record != b.record && OverlapX(a.box, b.box) > tolerance && OverlapY(a.box, b.box) > tolerance)
                found.push_back("text \"" + ToUtf8(a.text) + "\"" + Where(a.box, scale) + " over \"" + ToUtf8(b.text) +
                                "\"" + Where(b.box, scale));
        }
        for (const FrameLine& l : s.lines) {
            const bool through = l.vertical
                                     ? l.box.right > a.box.left + tolerance && l.box.left < a.box.right - tolerance &&
                                           OverlapY(l.box, a.box) > tolerance
                                     : l.box.bottom > a.box.top + tolerance && l.box.top < a.box.bottom - tolerance &&
                                           OverlapX(l.box, a.box) > tolerance;
            if (through)
                found.push_back("text \"" + ToUtf8(a.text) + "\"" + Where(a.box, scale) + " across a line" +
                                Where(l.box, scale));
        }
    }
    return found;
}

} // namespace text_boxes
