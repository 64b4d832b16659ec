// The drawing means of every report sheet: millimetre primitives, faces, centring, the page header of a printed
// sheet and the judgement phrase of a score.
#pragma once

#include <string_view>

#include "platform/Canvas.h"

struct Overview;

// Every millimetre primitive draws 3 mm up and left of the position it is given; the header, the report plan and
// the raw tables do not.
constexpr double SHEET_SHIFT_MM = 3.0;
// Where a table line ends a sheet (kinds 7 and 9; kind 8) and where a continuation sheet's lines restart, mm.
constexpr double PAGE_BREAK_MM = 270.0;
constexpr double KABE_PAGE_BREAK_MM = 260.0;
constexpr double CONT_TOP_MM = 20.0;

// The reference printable area the print fit scales onto a printer's printable area, in 1/360 inch, and the same in
// millimetres from the sheet's top left corner (204.05 × 291.04 mm): what a page draws outside it is lost on paper.
constexpr double FIT_REF_WIDTH = 2892.0;
constexpr double FIT_REF_HEIGHT = 4125.0;
constexpr double PAGE_AREA_WIDTH_MM = FIT_REF_WIDTH / 360.0 * 25.4;
constexpr double PAGE_AREA_HEIGHT_MM = FIT_REF_HEIGHT / 360.0 * 25.4;

// The title prefix of a plan, by its index.
inline constexpr std::u16string_view PLAN_PREFIXES[3] = {u"現況 ", u"補強計画 ", u"補強計画案２ "};

// The judgement phrases by band of RankScoreForReport.
inline constexpr std::u16string_view HANTEI_TEXTS[5] = {u"倒壊しない", u"一応倒壊しない", u"倒壊する可能性がある",
                                                        u"倒壊する可能性が高い", u" "};

// The header line is cut to this many characters.
constexpr int HEADER_TEXT_MAX = 256;

// A millimetre length in device units: multiplied by the scale and cut toward zero, for coordinates, font sizes and
// pen widths alike.
int MMToDevice(double mm, double scale);
// A sheet position in device units, with the sheet shift.
int ShiftedMMToDevice(double mm, double scale);

// The text with its cell's top left corner at (x, y) mm, shifted.
void DrawTextMM(Canvas& c, double scale, double x, double y, std::u16string_view text);
// The cells of a text that print: a blank at its end prints nothing and takes no room.
int VisibleTextCells(std::u16string_view text);
// The width of those cells in a font, device units; a font of width 0 has cells half its height wide.
int VisibleTextWidth(const Font& f, std::u16string_view text);
// The text at (x, y) in the current font; where what it prints would end past right, in cells narrow enough to end
// there (never less than one device unit), its height kept; where what it prints ends. The canvas keeps its font.
// Device units; DrawTextWithinMM in millimetres, shifted.
int DrawTextWithin(Canvas& c, int x, int right, int y, std::u16string_view text);
void DrawTextWithinMM(Canvas& c, double scale, double x, double right, double y, std::u16string_view text);
// The room a text of a table cell may take, device units: from its start to right across, from top to bottom down
// (the cell's frame lines, or the texts beside it).
struct CellRoom {
    int right, top, bottom;
};
// The text at (x, y) in the current font where it fits before right. Where it does not: narrowed to end there while
// its cells keep at least half the width of the face's (half its height), or of the font's where the page set them
// wider; else on two or more lines in the face's own proportions, as large as the room's height lets them be and
// narrowed where still needed; a room too low for lines of half the font's height takes the text on the one line
// of the two that reads best. The canvas keeps its font. DrawTextInCellMM in millimetres, shifted.
void DrawTextInCell(Canvas& c, int x, int y, CellRoom room, std::u16string_view text);
struct CellRoomMM {
    double right, top, bottom;
};
void DrawTextInCellMM(Canvas& c, double scale, double x, double y, CellRoomMM room, std::u16string_view text);
// The rectangle between the corners (x1, y1) and (x2, y2) mm, shifted, with the current pen and brush.
void DrawRectMM(Canvas& c, double scale, double x1, double y1, double x2, double y2);
// A line from (x1, y1) to (x2, y2) mm, shifted; DrawLineAbsMM without the shift.
void DrawLineMM(Canvas& c, double scale, double x1, double y1, double x2, double y2);
void DrawLineAbsMM(Canvas& c, double scale, double x1, double y1, double x2, double y2);

// The faces of the sheets: Mincho for the header and prose, Gothic for titles, labels and tables, and Gothic
// written top to bottom for vertical labels (always turned by −90°).
enum class ReportFace { FONT_MINCHO, FONT_GOTHIC, FONT_GOTHIC_TATE };

// The font of a cell h × w mm in the face and weight (400, 600, 800), not italic; it keeps the sheet font's other
// settings (underline) as the page left them.
Font ReportFont(const Canvas& c, ReportFace face, double h, double w, int weight, double scale);

// The x in mm at which a text starts so that it is centred on cx mm with the current font: half its measured width,
// cut to whole device units, is taken off.
double CentredX(const Canvas& c, double scale, double cx, std::u16string_view text);

// The local date and time a header carries.
struct HeaderTime {
    int year, month, day, hour, minute, second;
};
HeaderTime LocalHeaderTime();

// The header line of a printed sheet: the diagnostician's edition, or the surveyor's for 調査員 categories (2, 3),
// with the job's page number and the time, cut to HEADER_TEXT_MAX − 1 characters.
std::u16string PageHeaderText(const Overview& o, int pageNumber, const HeaderTime& t);
// Draws it 9 mm from the left on the top edge, unshifted, in italic Mincho 3 × 1.5 mm, and leaves the brush clear.
void DrawPageHeader(Canvas& c, double scale, const Overview& o, int pageNumber, const HeaderTime& t);

// The band of a score as the pages print it: 4 (no phrase) for a score that is not a number or whose cut is below
// 0, else the band of the evaluation, so the printed score and its phrase always agree.
int RankScoreForReport(double score);
