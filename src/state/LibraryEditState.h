// The element library editor's working copies and its three unlock boxes, kept in core state so that the library
// file can be read and written without a window. The dialog shows and edits them; OK applies them to the live tables.
#pragma once

#include "state/Library.h"

struct LibraryEditState {
    MenzaiYousoRec menzaiYousoEdit[MENZAI_YOUSO_COUNT];
    YousoRec sujiYousoEdit[SUJI_YOUSO_COUNT];
    YousoRec tsuchiYousoEdit[TSUCHI_YOUSO_COUNT];
    // The unlock boxes 面材 (Cmc), 筋かい (Csc), 土塗り壁 (Ctc): checked admits the predefined rows of that table.
    // Unchecked at program start; they keep their state between openings of the dialog.
    bool cmcChecked;
    bool cscChecked;
    bool ctcChecked;
};
