// The planning sheets: the plan, its title and its legend.
#include "reports/pages/DrawKeisan1.h"

#include <algorithm>

#include "model/ModelIndex.h"
#include "plan/BraceRow.h"
#include "plan/KabeFrame.h"
#include "platform/Palette.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawKeisan1Legend.h"
#include "reports/plan/ReportPlan.h"
#include "state/Document.h"

namespace {

// A wall sample is 0.91 m long at plan scale.
constexpr double SAMPLE_M = 0.91;
// Sample cells: columns 0 and 1 the wall kinds (exterior, interior) in rows 0..3, columns 2 and 4 the legend
// entries 0..7 and 8..15 in rows 0..7.
constexpr int SAMPLE_ROWS = 8;
constexpr int KIND_ROWS = 4;
// The rows of samples stand this far apart, mm; the names of the right column end at the frame's line.
constexpr double ROW_MM = 7.0;
constexpr double NAME_RIGHT_MM = 203.0;

// What every block of a sheet needs: the scale and the plan's k with the half band d = 0.06 m.
struct Sheet {
    Canvas& c;
    const Document& doc;
    double scale, k, d;
};

void Text(Sheet& s, double x, double y, double h, double w, int weight, std::u16string_view text) {
    s.c.SetFont(ReportFont(s.c, ReportFace::FONT_GOTHIC, h, w, weight, s.scale));
    s.c.SetBrushStyle(BrushStyle::Clear);
    s.c.TextOut(MMToDevice(x, s.scale), MMToDevice(y, s.scale), text);
}

// A text centred on x (device units) with its top at y.
void CentredText(Canvas& c, double x, int y, std::u16string_view text) {
    c.TextOut(TruncPx(x) - c.TextWidth(text) / 2, y, text);
}

// The same, narrowed where it is wider than `room` device units, so that it keeps clear of the texts beside it.
void CentredTextWithin(Canvas& c, double x, int y, int room, std::u16string_view text) {
    const int width = VisibleTextWidth(c.font(), text);
    if (width <= room || room <= 0) {
        CentredText(c, x, y, text);
        return;
    }
    const int left = TruncPx(x) - room / 2;
    DrawTextWithin(c, left, left + room, y, text);
}

// The six column samples: plain, crossed (under a floor region), ringed (through), and the three joint classes
// by the hardware widths of the plan.
void ColumnLegend(Sheet& s) {
    Canvas& c = s.c;
    Text(s, 20, 202, 3.5, 1.75, 400, u"凡例");
    Text(s, 20, 208, 3.5, 1.75, 400, u"[柱]");
    const std::pair<double, double> labelAt[] = {{20, 214}, {20, 220}, {50, 220}, {74, 214}, {91, 214}, {100, 214}};
    const std::u16string_view labels[] = {u"管柱(最上階)", u"管柱(階下)", u"通し柱", u"接合部Ⅰ", u"Ⅱ", u"Ⅲ、Ⅳ"};
    for (int i = 0; i < 6; ++i)
        Text(s, labelAt[i].first, labelAt[i].second, 3.0, 1.5, 400, labels[i]);

    enum Mark { PLAIN, CROSS, RING };
    struct Sample {
        double x, y;
        Mark mark;
        int width;
    };
    const Sample samples[] = {
        {43, 216, PLAIN, 2},
        {43, 222, CROSS, 2},
        {64, 222, RING, 2},
        {80, 222, PLAIN, TruncPx(2 * s.scale * 0.3 + 2)},
        {93, 222, PLAIN, TruncPx(s.scale * 0.3 + 2)},
        {106, 222, PLAIN, 2},
    };
    const double d = s.d;
    for (const Sample& m : samples) {
        const double X = m.x * s.scale, Y = m.y * s.scale;
        c.SetPen(Pen{BLACK, m.width, PenStyle::Solid, PenMode::Copy});
        c.SetBrushColour(WHITE);
        const int left = TruncPx(X - d - 1), top = TruncPx(Y - d - 1), right = TruncPx(X + d), bottom = TruncPx(Y + d);
        c.Rectangle(left, top, right + 2, bottom + 2);
        c.SetPen(Pen{BLACK, 1, PenStyle::Solid, PenMode::Copy});
        if (m.mark == CROSS) {
            c.Line(left, top, right, bottom);
            c.Line(left, bottom, right, top);
        } else if (m.mark == RING) {
            const int l = TruncPx(left - d), t = TruncPx(top - d);
            c.Arc(l, t, TruncPx(right + d + 1), TruncPx(bottom + d + 1), l, t, l, t);
        }
    }
}

// The centre marks at plan scale, and the range box at a fixed 14 × 10 mm around the centre of mass.
void CentreLegend(Sheet& s) {
    Canvas& c = s.c;
    Text(s, 155, 203, 3.0, 1.5, 400, u"重心");
    Text(s, 135, 203, 3.0, 1.5, 400, u"剛心");
    Text(s, 181, 205, 2.5, 1.25, 400, u"偏心率0.15の範囲");
    const int width = TruncPx(0.5 * s.scale);
    c.SetBrushStyle(BrushStyle::Clear);
    auto circle = [&](int X, int Y) {
        const double r = 0.1 * s.k;
        c.Ellipse(TruncPx(X - r), TruncPx(Y - r), TruncPx(X + r + 1), TruncPx(Y + r + 1));
    };
    const int gx = TruncPx(172 * s.scale), gy = TruncPx(207 * s.scale);
    c.SetPen(Pen{PALETTE[PAL_MASS], width, PenStyle::Solid, PenMode::Copy});
    const double a = 0.106 * s.k;
    c.Line(TruncPx(gx - a), TruncPx(gy - a), TruncPx(gx + a), TruncPx(gy + a));
    c.Line(TruncPx(gx + a), TruncPx(gy - a), TruncPx(gx - a), TruncPx(gy + a));
    circle(gx, gy);

    const int rx = TruncPx(147 * s.scale), ry = TruncPx(207 * s.scale);
    c.SetPen(Pen{PALETTE[PAL_RIGIDITY], width, PenStyle::Solid, PenMode::Copy});
    const double arm = 0.15 * s.k;
    c.Line(TruncPx(rx - arm), ry, TruncPx(rx + arm), ry);
    c.Line(rx, TruncPx(ry - arm), rx, TruncPx(ry + arm));
    circle(rx, ry);

    c.SetPen(Pen{PALETTE[PAL_RIGIDITY], 1, PenStyle::DashDotDot, PenMode::Copy});
    c.Rectangle(TruncPx(gx - 7 * s.scale), TruncPx(gy - 5 * s.scale), TruncPx(gx + 7 * s.scale) + 1,
                TruncPx(gy + 5 * s.scale) + 1);
    c.SetPen(Pen{BLACK, 1, PenStyle::Solid, PenMode::Copy});
}

// The left end's x of a sample column as a real value, before any cut: columns past 1 and past 3 stand 5 mm further
// right.
double ColumnX(const Sheet& s, int column, double end) {
    return 25 * s.scale * column + 40 * s.scale + end;
}
int CutColumnX(const Sheet& s, int column, double end) {
    int x = TruncPx(ColumnX(s, column, end));
    if (column > 1)
        x = TruncPx(x + 5 * s.scale);
    if (column > 3)
        x = TruncPx(x + 5 * s.scale);
    return x;
}

struct Cell {
    int column, row;
    int key; // 0 for the wall-kind samples
    double x1, x2, y, mx;
};

void Line(Canvas& c, double x1, double y1, double x2, double y2) {
    c.Line(TruncPx(x1), TruncPx(y1), TruncPx(x2), TruncPx(y2));
}

void BraceSample(Sheet& s, const Cell& cell, const LegendElement& e) {
    Canvas& c = s.c;
    const BraceRowRec brace = BraceRowOf(e.suji, e.tanbu);
    if (brace.colour < 0)
        return;
    const Colour colour = PALETTE[PAL_BRACE + brace.colour];
    c.SetPen(Pen{colour, 1, PenStyle::Solid, PenMode::Copy});
    c.SetBrushColour(colour);
    const double d = s.d, mx = cell.mx, my = cell.y;
    const double qx1 = (cell.x1 + mx) / 2, qx2 = (cell.x2 + mx) / 2;
    auto at = [](double x, double y) { return Point{TruncPx(x), TruncPx(y)}; };
    if (e.tasuki == 0) {
        c.Polygon({at(qx2 + 3 * d / 4 + 1, my - 3 * d / 4), at(qx1 - 3 * d / 4 + 1, my),
                   at(qx2 + 3 * d / 4 + 1, my + 3 * d / 4)});
        c.SetBrushStyle(BrushStyle::Clear);
        c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 2.0, 1.0, 400, s.scale));
        const int top = TruncPx(cell.y - d - 2.5 * s.scale);
        c.TextOut(TruncPx(cell.x1 - 2 * s.scale), top, u"柱脚");
        c.TextOut(TruncPx(cell.x2 - 2 * s.scale), top, u"柱頭");
    } else {
        c.Polygon({at(qx1 + 3 * d / 4 + 1, my - 3 * d / 4), at(mx + 1, my), at(qx1 + 3 * d / 4 + 1, my + 3 * d / 4)});
        c.Polygon({at(qx2 - 3 * d / 4 + 1, my + 3 * d / 4), at(mx + 1, my), at(qx2 - 3 * d / 4 + 1, my - 3 * d / 4)});
    }
    c.SetBrushStyle(BrushStyle::Clear);
}

void MudSample(Sheet& s, const Cell& cell, int row) {
    int entry = -1, width = 0;
    if (row >= 2 && row <= 5)
        entry = PAL_MUD_WALL, width = TruncPx(row * s.d / 5);
    else if (row >= 6 && row <= 10)
        entry = PAL_MUD_WALL_THICK, width = TruncPx((row - 4) * s.d / 5);
    if (entry < 0)
        return;
    s.c.SetPen(Pen{PALETTE[entry], width, PenStyle::Solid, PenMode::Copy});
    Line(s.c, cell.x1 + s.d, cell.y, cell.x2 - s.d, cell.y);
}

int FaceWidth(int row) {
    if (row == 6 || row == 8 || row == 10)
        return 3;
    if (row == 7 || row == 9 || (row >= 11 && row <= 25) || row == 30 || row == 31 || (row >= 34 && row <= 41))
        return 2;
    return 1;
}

void FaceSample(Sheet& s, const Cell& cell, int row) {
    if (row < 2 || row >= MENZAI_YOUSO_COUNT)
        return;
    const double o = (row >= 32 && row <= 35 ? 0.7 : 1.3) * s.d;
    s.c.SetPen(Pen{PALETTE[PAL_FACE + row], FaceWidth(row), PenStyle::Solid, PenMode::Copy});
    Line(s.c, cell.x1 + 1, cell.y - o + 1, cell.x2 + 1, cell.y - o + 1);
}

// Where the name of an entry of the left legend column ends: before the 柱脚 label of a brace sample in the right
// column, 2 mm left of its sample; the right column's names end at the sheet's frame.
int NameRight(const Sheet& s, const Cell& cell) {
    if (cell.column == 2)
        return TruncPx(CutColumnX(s, 4, 0.0) - 2.5 * s.scale);
    return MMToDevice(NAME_RIGHT_MM, s.scale);
}

void EntryTexts(Sheet& s, const Cell& cell) {
    Canvas& c = s.c;
    const LegendEntryText t = LegendEntryTextOf(s.doc.model, cell.key);
    c.SetBrushStyle(BrushStyle::Clear);
    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 2.0, 1.0, 400, s.scale));
    // A one-way brace's sample carries 柱脚 and 柱頭 over its ends: its symbol stays between them.
    const LegendElement e = LegendElementOf(cell.key);
    const double labels = e.suji >= 0 && e.tasuki == 0 ? 2 * 2.0 * s.scale : 0.0;
    CentredTextWithin(c, cell.mx, TruncPx(cell.y - s.d - 2 * s.scale), TruncPx(cell.x2 - cell.x1 - labels), t.symbol);
    if (t.strength > 0.0)
        CentredText(c, cell.mx, TruncPx(cell.y + s.d), Fmt(u"%5.2f", {t.strength}));
    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 2.5, 1.0, 400, s.scale));
    // A name has the room between the rows' halfway lines, up to the next column.
    const int y = TruncPx(cell.y - 1.25 * s.scale);
    const CellRoom room{NameRight(s, cell), TruncPx(cell.y - ROW_MM / 2 * s.scale),
                        TruncPx(cell.y + ROW_MM / 2 * s.scale)};
    DrawTextInCell(c, TruncPx(cell.x2 + s.d + 2 * s.scale), y, room, t.name);
}

void DrawCell(Sheet& s, const Cell& cell) {
    Canvas& c = s.c;
    const double d = s.d, x1 = cell.x1, x2 = cell.x2, y = cell.y, mx = cell.mx;
    if (cell.key == LEGEND_KEY_UNKNOWN) {
        c.SetPen(Pen{PALETTE[PAL_ALL_UNKNOWN], 2, PenStyle::Solid, PenMode::Copy});
        c.SetBrushColour(PALETTE[PAL_ALL_UNKNOWN]);
        c.Polygon({{TruncPx(x1 + d + 1), TruncPx(y + d)},
                   {TruncPx(x2 - d + 1), TruncPx(y + d)},
                   {TruncPx(x2 - d + 1), TruncPx(y - d)},
                   {TruncPx(x1 + d + 1), TruncPx(y - d)}});
        c.SetBrushStyle(BrushStyle::Clear);
    }
    const bool kindSample = cell.column < 2;
    const int outline = kindSample ? PAL_KABE_OUTLINE + 4 * cell.column + cell.row : PAL_KABE_OUTLINE;
    c.SetPen(Pen{PALETTE[outline], 1, PenStyle::Solid, PenMode::Copy});
    Line(c, x1 + d, y - d, x2 - d, y - d);
    Line(c, x1 + d, y + d, x2 - d, y + d);
    if (kindSample) {
        if (cell.row == KABE_MADO) {
            Line(c, mx, y - d, mx, y + d);
            Line(c, x1 + d, y - d / 5, mx + 2 * d / 3, y - d / 5);
            Line(c, mx - 2 * d / 3, y + d / 5, x2 - d, y + d / 5);
        } else if (cell.row == KABE_TO) {
            Line(c, mx, y - 2 * d, mx, y + 2 * d);
            Line(c, x1 + d, y, x2 - d, y);
        }
        return;
    }
    const LegendElement e = LegendElementOf(cell.key);
    if (e.suji >= 0)
        BraceSample(s, cell, e);
    else if (e.tsuchi >= 0)
        MudSample(s, cell, e.tsuchi);
    else if (e.menzai >= 0 && cell.key >= LEGEND_KEY_FACE)
        FaceSample(s, cell, e.menzai);
    EntryTexts(s, cell);
}

// The wall kinds, then the storey's legend entries with their end squares drawn last over every sample.
void WallLegend(Sheet& s, int plan, int floor) {
    Canvas& c = s.c;
    const std::vector<int> keys = KabeLegendKeys(s.doc, plan, floor);
    Text(s, 20, 228, 3.5, 1.75, 400, u"[壁]");
    const std::pair<double, std::u16string_view> rowLabels[] = {
        {234, u"無開口壁"}, {241, u"マド"}, {248, u" 戸 "}, {255, u"全開口壁"}};
    for (const auto& [y, text] : rowLabels)
        Text(s, 20, y, 3.0, 1.5, 400, text);
    Text(s, 41, 230, 3.0, 1.5, 400, u"外周壁");
    Text(s, 64, 230, 3.0, 1.5, 400, u" 間仕切壁");

    std::vector<Cell> cells;
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < SAMPLE_ROWS; ++row) {
            int key = 0;
            if (column == 3 || column == 5 || (column < 2 && row >= KIND_ROWS))
                continue;
            if (column == 2 || column == 4) {
                const std::size_t entry = (column == 4 ? SAMPLE_ROWS : 0) + row;
                if (entry >= keys.size())
                    continue;
                key = keys[entry];
            }
            const int x1 = CutColumnX(s, column, 0.0), x2 = CutColumnX(s, column, SAMPLE_M * s.k);
            cells.push_back({column, row, key, double(x1), double(x2), double(TruncPx((236 + 7 * row) * s.scale)),
                             (x1 + x2) / 2.0});
        }
    for (const Cell& cell : cells)
        DrawCell(s, cell);

    c.SetPen(Pen{BLACK, 1, PenStyle::Solid, PenMode::Copy});
    for (const Cell& cell : cells)
        for (int end = 0; end < 2; ++end) {
            double X = ColumnX(s, cell.column, end * SAMPLE_M * s.k);
            X += (cell.column > 1 ? 5 * s.scale : 0.0) + (cell.column > 3 ? 5 * s.scale : 0.0);
            const double Y = (236 + 7 * cell.row) * s.scale, d = s.d;
            c.SetBrushColour(WHITE);
            c.Rectangle(TruncPx(X - d - 1), TruncPx(Y - d - 1), TruncPx(X + d) + 1, TruncPx(Y + d) + 1);
        }
}

} // namespace

int DrawKeisan1(const Document& doc, int plan, ReportTarget& target, double scale, int page) {
    const int storeys = std::max(StoreyCount(doc.model, plan), 1);
    const double k = FitReportPlan(doc, plan, PLAN_MODE_KEISAN1, scale).k;
    SheetWriter w(doc, target, PAGE_KEISAN1, scale, page);
    for (int floor = 0; floor < storeys; ++floor) {
        Canvas& c = w.Begin();
        Sheet s{c, doc, scale, k, WALL_HALF_M * k};
        DrawReportPlan(c, doc, plan, PLAN_MODE_KEISAN1, floor, scale, page);
        Text(s, 20, 10, 6.0, 3.0, 800, Fmt(u"%s平面図（%2i階）", {PLAN_PREFIXES[plan], floor + 1}));
        ColumnLegend(s);
        CentreLegend(s);
        WallLegend(s, plan, floor);
        if (w.End(floor + 1 < storeys))
            return 1;
    }
    return 0;
}
