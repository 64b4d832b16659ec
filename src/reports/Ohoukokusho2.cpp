// The report preview's zoom, sheet size and paging.
#include "reports/Ohoukokusho2.h"

#include <algorithm>

#include "platform/Number.h"
#include "reports/SheetWriter.h"
#include "state/Document.h"

namespace {

// The largest side a window may have: a larger sheet is no zoom a window can show.
constexpr double MAX_SHEET_SIDE_PX = 16777215.0;

// A zoom is usable only when it is positive and the sheet's height at it, PAPER_HEIGHT × bairitsu,
// stays within MAX_SHEET_SIDE_PX; a NaN zoom fails the first test.
bool UsableZoom(double bairitsu) {
    return bairitsu > 0.0 && PAPER_HEIGHT * bairitsu <= MAX_SHEET_SIDE_PX;
}

// Falls back to the current zoom rather than clamping, so a rejected typed value or fit leaves the
// preview as it was.
double Usable(double bairitsu, double current) {
    return UsableZoom(bairitsu) ? bairitsu : current;
}

bool ValidKind(int kind) {
    return kind >= 0 && kind < PAGE_KINDS;
}

} // namespace

// The casts truncate: at zoom 0.5 the sheet is 1050 × 1485 pixels.
PreviewSheetSize PreviewSheetSizeOf(double bairitsu) {
    return {static_cast<int>(PAPER_WIDTH * bairitsu), static_cast<int>(PAPER_HEIGHT * bairitsu)};
}

double ZoomFromText(std::string_view text, double current) {
    return Usable(ParseTypedDouble(text) / BAIRITSU_PERCENT, current);
}

// A client 754 pixels wide gives (754 − 30) / 2100 ≈ 0.345, a sheet about 724 pixels wide; a
// client narrower than the margin gives a negative zoom and keeps the current one.
double PageWidthZoom(int clientWidth, double current) {
    return Usable((clientWidth - PREVIEW_MARGIN_X) / PAPER_WIDTH, current);
}

// The smaller ratio lets the whole sheet fit both ways: a 754 × 1000 client gives min(0.345, 968 /
// 2970 ≈ 0.326) = 0.326.
double PageAllZoom(int clientWidth, int clientHeight, double current) {
    const double byWidth = (clientWidth - PREVIEW_MARGIN_X) / PAPER_WIDTH;
    const double byHeight = (clientHeight - PREVIEW_MARGIN_Y) / PAPER_HEIGHT;
    return Usable(std::min(byWidth, byHeight), current);
}

std::string ZoomText(double bairitsu) {
    std::string text = FormatFixed(bairitsu * BAIRITSU_PERCENT, 3, 0);
    text += '%';
    return text;
}

PreviewPagingRec PreviewPaging(const PageState& pages, int kind) {
    // An out-of-range kind gives both buttons off and an empty counter, and no page state is read.
    if (!ValidKind(kind))
        return {false, false, std::string()};
    const int cur = pages.curPage[kind], count = pages.pageCount[kind];
    // Appended piece by piece: g++ 12 warns falsely about a chain of concatenations.
    std::string counter = "[";
    counter += std::to_string(cur);
    counter += '/';
    counter += std::to_string(count);
    counter += ']';
    // On sheet 1 of 3, ↑ is off and ↓ is on; on the last known sheet ↓ goes off until a render
    // adds one more.
    return {cur > 1, cur < count, counter};
}

PreviewPagingRec RenderPreviewSheet(Document& doc, int plan, int kind, PageRenderer draw, PreviewTarget& target) {
    if (!ValidKind(kind) || !draw)
        return PreviewPaging(doc.pages, kind);
    PageState& pages = doc.pages;
    const int previewPage = pages.curPage[kind];
    // The sheet number is passed as page, which asks draw for that one sheet in the preview rather
    // than a print of every sheet.
    const int more = draw(doc, PrintedPlan(plan), target, PREVIEW_SCALE, previewPage);
    // The count grows by one only while the last known sheet is on view, so re-rendering an
    // earlier sheet never adds sheets; the user discovers them one at a time.
    if (more == 1 && pages.curPage[kind] == pages.pageCount[kind])
        ++pages.pageCount[kind];
    return PreviewPaging(pages, kind);
}

void StepPreviewPage(PageState& pages, int kind, int step) {
    if (!ValidKind(kind))
        return;
    const int next = pages.curPage[kind] + step;
    // A step that would leave 1..pageCount is ignored rather than clamped.
    if (next >= 1 && next <= pages.pageCount[kind])
        pages.curPage[kind] = next;
}
