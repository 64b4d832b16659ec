// The report preview's decisions: the zoom from its combo and its two fits, the size of the sheets, and the paging
// through the sheets of a kind, whose count the preview learns as the user reaches the last known sheet.
#pragma once

#include <string>
#include <string_view>

#include "reports/PageKind.h"

struct Document;
class PreviewTarget;

// The sheet in preview units (the page functions' 2100 × 2970 units at previewScale).
constexpr double PAPER_WIDTH = 2100.0;
constexpr double PAPER_HEIGHT = 2970.0;
constexpr double PREVIEW_SCALE = 10.0; // device units per millimetre of a preview sheet
// The combo shows the zoom times this as a percentage: "100%" is a sheet 724 pixels wide.
constexpr double BAIRITSU_PERCENT = 290.0;
// Pixels the two fits keep free beside and below the sheet.
constexpr int PREVIEW_MARGIN_X = 30;
constexpr int PREVIEW_MARGIN_Y = 32;
// Pixels one wheel notch scrolls every tab.
constexpr int WHEEL_STEP_PX = 30;

struct PreviewSheetSize {
    int width, height;
};
// The sheet images at zoom bairitsu: trunc(2100 × bairitsu) × trunc(2970 × bairitsu) pixels.
PreviewSheetSize PreviewSheetSizeOf(double bairitsu);

// The zoom a combo text asks for: the number at its start over 290 ("200%" is 200 / 290). A text that gives no
// positive number, or a sheet too large for a window to hold, keeps the current zoom.
double ZoomFromText(std::string_view text, double current);
// ページ幅: the sheet's width fitted into the client width less the margin.
double PageWidthZoom(int clientWidth, double current);
// ページ全体: the smaller of the width fit and the fit of the height into the client height less its margin.
double PageAllZoom(int clientWidth, int clientHeight, double current);
// The combo's text for a zoom: the percentage without decimals in at least three places, then "%".
std::string ZoomText(double bairitsu);

// The paging controls of a kind: ↑ while a sheet comes before, ↓ while a known one follows, "[sheet/count]".
struct PreviewPagingRec {
    bool previEnabled;
    bool nextEnabled;
    std::string counter;
};
PreviewPagingRec PreviewPaging(const PageState& pages, int kind);

// Composes the kind's current sheet of PrintedPlan(plan) into target with draw at the preview scale. When draw
// reports a further sheet while the current one is the last known, the kind has one sheet more. Returns the paging
// controls.
PreviewPagingRec RenderPreviewSheet(Document& doc, int plan, int kind, PageRenderer draw, PreviewTarget& target);

// ↓ (step 1) or ↑ (step −1): the current sheet of the kind moves, staying within the known sheets.
void StepPreviewPage(PageState& pages, int kind, int step);
