// Millimetre primitives, faces, centring, the page header and the score band of the report sheets.
#include "reports/ReportDraw.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "evaluation/ResultLabels.h"
#include "evaluation/ShownScore.h"
#include "platform/Text.h"
#include "reports/ReportFormat.h"
#include "state/Overview.h"

namespace {

// The two editions of the header; the brackets around the staff words are U+3008 and U+3009.
constexpr std::u16string_view HEADER_FORMAT_SHINDANSHI =
    u"ヨタリム Ver4.2.9 [ %s 邸 (No.%s) P.%2i ]\u3008診断士 %s (No.%s)\u3009  %4d/%2d/%2d %2d:%2d:%2d";
// The two editions differ in the staff title and in the number field; PageHeaderText picks this
// one when shindanKubun is 2 or more.
constexpr std::u16string_view HEADER_FORMAT_CHOUSAIN =
    u"ソラテン Ver4.2.9 [ %s 邸 (No.%s) P.%2i ]\u3008調査員 %s (No.%s)\u3009  %4d/%2d/%2d %2d:%2d:%2d";

} // namespace

int MMToDevice(double mm, double scale) {
    // Truncates toward zero: 2.55 mm at scale 10 gives 25 units, and −0.05 mm gives 0, not −1.
    return static_cast<int>(mm * scale);
}

int ShiftedMMToDevice(double mm, double scale) {
    // SHEET_SHIFT_MM is taken off before scaling; the form calls use this, while the header and
    // DrawLineAbsMM place by the unshifted MMToDevice.
    return static_cast<int>((mm - SHEET_SHIFT_MM) * scale);
}

void DrawTextMM(Canvas& c, double scale, double x, double y, std::u16string_view text) {
    c.TextOut(ShiftedMMToDevice(x, scale), ShiftedMMToDevice(y, scale), text);
}

int VisibleTextCells(std::u16string_view text) {
    std::size_t visible = text.size();
    // Trailing ASCII and ideographic spaces (U+0020, U+3000) are dropped before counting, so a
    // padded text is measured to its last visible character.
    while (visible > 0 && (text[visible - 1] == u' ' || text[visible - 1] == u'\u3000'))
        --visible;
    return TextCells(text.substr(0, visible));
}

int VisibleTextWidth(const Font& f, std::u16string_view text) {
    // Five visible cells at width 15 measure 75 units; with the width unset, a height of 30 gives
    // cells of 15.
    return VisibleTextCells(text) * (f.width > 0 ? f.width : f.height / 2);
}

int DrawTextWithin(Canvas& c, int x, int right, int y, std::u16string_view text) {
    const Font kept = c.font();
    Font drawn = kept;
    // Only the width changes, so the height stays: at x = 100 and right = 200, 8 cells of width 20
    // need 160 > 100 units, and each cell becomes 100 / 8 = 12.
    if (const int cells = VisibleTextCells(text); cells > 0 && x + VisibleTextWidth(kept, text) > right)
        drawn.width = std::max(1, (right - x) / cells);
    c.SetFont(drawn);
    c.TextOut(x, y, text);
    // The caller's font comes back; the returned end of the visible text is 100 + 8 × 12 = 196 in
    // that example.
    c.SetFont(kept);
    return x + VisibleTextWidth(drawn, text);
}

void DrawTextWithinMM(Canvas& c, double scale, double x, double right, double y, std::u16string_view text) {
    DrawTextWithin(c, ShiftedMMToDevice(x, scale), ShiftedMMToDevice(right, scale), ShiftedMMToDevice(y, scale), text);
}

namespace {

// The text cut into `lines` lines of about the same number of cells; a pair of surrogates stays together.
std::vector<std::u16string_view> SplitLines(std::u16string_view text, int lines) {
    const int cells = VisibleTextCells(text);
    std::vector<std::u16string_view> out;
    std::size_t from = 0;
    int used = 0;
    for (int line = 1; line < lines && from < text.size(); ++line) {
        // Targets are cumulative ceilings, so rounding does not drift: 10 cells in 3 lines aim at
        // 4 and 7 cells, and the last line takes the remaining 3.
        const int target = (cells * line + lines - 1) / lines;
        std::size_t to = from;
        while (to < text.size() && used < target) {
            // A high surrogate with a unit after it steps two units, so a pair is never split; a
            // wide character can carry a line past its target.
            const std::size_t step = text[to] >= 0xD800 && text[to] < 0xDC00 && to + 1 < text.size() ? 2 : 1;
            used += TextCells(text.substr(to, step));
            to += step;
        }
        out.push_back(text.substr(from, to - from));
        from = to;
    }
    // The last line takes whatever remains, trailing blanks included; when the text runs out
    // early, fewer than lines pieces come back.
    out.push_back(text.substr(from));
    return out;
}

int CellWidth(const Font& f) {
    return f.width > 0 ? f.width : f.height / 2;
}

} // namespace

void DrawTextInCell(Canvas& c, int x, int y, CellRoom room, std::u16string_view text) {
    const Font kept = c.font();
    const int cells = VisibleTextCells(text);
    const int across = room.right - x;
    const int natural = cells * CellWidth(kept);
    // Half of what a cell of the face is wide, or of what the page set where it set it wider: a page that narrowed a
    // font itself has used up some of what narrowing may take.
    const int face = std::max(CellWidth(kept), kept.height / 2);
    // A single narrowed line is enough when it fits or when narrowing keeps at least half a face
    // cell: face 15, 10 cells and across 80 give 160 ≥ 150, so cells of 8.
    if (cells == 0 || natural <= across || 2 * across >= cells * face) {
        DrawTextWithin(c, x, room.right, y, text);
        return;
    }
    // Lines keep a gap of a twentieth of the font's height (one unit at least) from the room's edges.
    const int gap = std::max(1, kept.height / 20);
    const int down = room.bottom - room.top - 2 * gap;
    struct Setting {
        int height = 0, width = 0;
        std::vector<std::u16string_view> lines;
    };
    // The fallback is the single line squeezed into across; a 2-, 3- or 4-line setting must read
    // better to replace it.
    Setting best{kept.height, std::max(1, across / cells), {text}};
    // A setting reads only as well as its tighter dimension: its height, or twice its cell width.
    const auto reads = [](const Setting& s) { return std::min(s.height, 2 * s.width); };
    for (int count = 2; count <= 4; ++count) {
        const int height = std::min(kept.height, down / count);
        // More lines only get smaller, so the search stops once the line height would fall below
        // half the font's height.
        if (2 * height < kept.height)
            break;
        Setting s{height, 0, SplitLines(text, count)};
        int longest = 0;
        for (std::u16string_view line : s.lines)
            longest = std::max(longest, VisibleTextCells(line));
        // Lines are set in the face's own proportions, only smaller.
        const int own = face * height / kept.height;
        s.width = std::max(1, std::min(own, across / std::max(1, longest)));
        if (2 * s.width >= own) { // no narrower than half: the largest such lines
            best = std::move(s);
            break;
        }
        if (reads(s) > reads(best))
            best = std::move(s);
    }
    // No multi-line setting read better than one narrowed line, so the text stays on one line.
    if (best.lines.size() == 1) {
        DrawTextWithin(c, x, room.right, y, text);
        return;
    }
    Font f = kept;
    f.height = best.height;
    // Width follows the face's proportion at the chosen height, not s.width; DrawTextWithin still
    // narrows any line that is too wide.
    f.width = face * best.height / kept.height;
    c.SetFont(f);
    // The block of lines is centred vertically between the room's gaps.
    int lineY = room.top + gap + (down - static_cast<int>(best.lines.size()) * best.height) / 2;
    for (std::u16string_view line : best.lines) {
        DrawTextWithin(c, x, room.right, lineY, line);
        lineY += best.height;
    }
    c.SetFont(kept);
}

void DrawTextInCellMM(Canvas& c, double scale, double x, double y, CellRoomMM room, std::u16string_view text) {
    DrawTextInCell(c, ShiftedMMToDevice(x, scale), ShiftedMMToDevice(y, scale),
                   CellRoom{ShiftedMMToDevice(room.right, scale), ShiftedMMToDevice(room.top, scale),
                            ShiftedMMToDevice(room.bottom, scale)},
                   text);
}

void DrawRectMM(Canvas& c, double scale, double x1, double y1, double x2, double y2) {
    c.Rectangle(ShiftedMMToDevice(x1, scale), ShiftedMMToDevice(y1, scale), ShiftedMMToDevice(x2, scale),
                ShiftedMMToDevice(y2, scale));
}

void DrawLineMM(Canvas& c, double scale, double x1, double y1, double x2, double y2) {
    c.MoveTo(ShiftedMMToDevice(x1, scale), ShiftedMMToDevice(y1, scale));
    c.LineTo(ShiftedMMToDevice(x2, scale), ShiftedMMToDevice(y2, scale));
}

void DrawLineAbsMM(Canvas& c, double scale, double x1, double y1, double x2, double y2) {
    c.MoveTo(MMToDevice(x1, scale), MMToDevice(y1, scale));
    c.LineTo(MMToDevice(x2, scale), MMToDevice(y2, scale));
}

Font ReportFont(const Canvas& c, ReportFace face, double h, double w, int weight, double scale) {
    // Starting from the canvas's current font keeps fields not set here, such as underline, as
    // they were.
    Font f = c.font();
    f.face = face == ReportFace::FONT_MINCHO ? FontFace::Mincho : FontFace::Gothic;
    f.vertical = face == ReportFace::FONT_GOTHIC_TATE;
    // The turned face gets −900, that is −90° in tenths of a degree.
    f.escapement = f.vertical ? -900 : 0;
    f.height = MMToDevice(h, scale);
    f.width = MMToDevice(w, scale);
    f.weight = weight;
    f.italic = false;
    f.colour = BLACK;
    return f;
}

double CentredX(const Canvas& c, double scale, double cx, std::u16string_view text) {
    // TextWidth is in device units, so dividing the half width by scale gives millimetres left of
    // the centre.
    return cx - (c.TextWidth(text) / 2) / scale;
}

HeaderTime LocalHeaderTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections below.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::u16string PageHeaderText(const Overview& o, int pageNumber, const HeaderTime& t) {
    // The surveyor edition also swaps the printed number from shindanshiNo to chousainNo.
    const bool surveyor = o.shindanKubun >= 2;
    std::u16string line = Fmt(surveyor ? HEADER_FORMAT_CHOUSAIN : HEADER_FORMAT_SHINDANSHI,
                              {TextView(o.shinseisha), TextView(o.shindanBangou), pageNumber, TextView(o.shindanshiMei),
                               surveyor ? TextView(o.chousainNo) : TextView(o.shindanshiNo), t.year, t.month, t.day,
                               t.hour, t.minute, t.second});
    if (line.size() > HEADER_TEXT_MAX - 1)
        line.resize(HEADER_TEXT_MAX - 1);
    return line;
}

void DrawPageHeader(Canvas& c, double scale, const Overview& o, int pageNumber, const HeaderTime& t) {
    Font f = ReportFont(c, ReportFace::FONT_MINCHO, 3.0, 1.5, 400, scale);
    f.italic = true;
    f.underline = false;
    c.SetFont(f);
    c.SetBrushColour(WHITE);
    c.SetBrushStyle(BrushStyle::Clear);
    // The header is placed without the sheet shift, 9 mm in and at y = 0; the clear brush leaves
    // whatever lies behind the text.
    c.TextOut(MMToDevice(9.0, scale), 0, PageHeaderText(o, pageNumber, t));
}

int RankScoreForReport(double score) {
    if (std::isnan(score) || CutScore(score) < 0.0)
        return 4;
    return RankScore(score);
}
