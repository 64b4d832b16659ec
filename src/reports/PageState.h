// The report preview's page state: current sheet and known sheet count per page kind.
#pragma once

constexpr int PAGE_KINDS = 13;

struct PageState {
    int curPage[PAGE_KINDS];
    int pageCount[PAGE_KINDS];
};
