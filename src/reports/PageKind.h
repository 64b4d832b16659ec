// The report's page kinds: one page function each, drawing every sheet of its kind for the preview or a print job.
#pragma once

#include <array>
#include <string_view>

#include "state/PageState.h"

struct Document;
class ReportTarget;

// The value is the preview tab, the print box minus one and the index of the page state.
enum PageKind {
    PAGE_HOUKOKU1,
    PAGE_HOUKOKU2,
    PAGE_GENCHI1,
    PAGE_GENCHI2,
    PAGE_GENCHI3,
    PAGE_HYOUSHI,
    PAGE_KEISAN1,
    PAGE_KEISAN2,
    PAGE_KEISAN4,
    PAGE_KEISAN5,
    PAGE_KEISAN3,
    PAGE_CHECKSHEET,
    PAGE_HOUMON,
};

// A page function reads the document and writes only its drawing. plan: the plan its sheets print, 0..2 (see
// PrintedPlan). scale: device units per millimetre. page 0: print every sheet of the kind on the job; page N ≥ 1:
// leave sheet N (or the last) in the preview. Returns 1 when the preview shows sheet N and more sheets follow, else 0.
using PageRenderer = int (*)(const Document& doc, int plan, ReportTarget& target, double scale, int page);

// The plan the sheets print for the plan on screen: that plan, or 現況 when it is out of range, so that a damaged
// plan index never reads outside the plan tables. The print run and the preview apply it once to the plan they get.
int PrintedPlan(int plan);

struct PageKindRec {
    PageKind kind;
    const char* function;
    std::u16string_view tabCaption;
    std::u16string_view printCaption;
    bool multiSheet; // its sheets start with a solid white brush
    PageRenderer draw;
};

extern const PageKindRec PAGE_KIND_TABLE[PAGE_KINDS];

// The page function of each kind, in kind order: the preview and the print run draw through such a list, the
// table's own by default.
using PageRenderers = std::array<PageRenderer, PAGE_KINDS>;
PageRenderers TablePageRenderers();

// The hidden kind: one blank sheet, never printed by the print run.
int DrawHoumon(const Document& doc, int plan, ReportTarget& target, double scale, int page);
