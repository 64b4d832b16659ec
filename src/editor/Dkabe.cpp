// The wall dialogs' item lists from the live library.
#include "editor/Dkabe.h"

#include "model/Library.h"
#include "platform/Text.h"
#include "state/Model.h"

// Builds the item texts from the model's library on every call, so a renamed element shows its new
// name; face item k is row menzaiJun[k] and brace item k is row SUJI_COMBO_ROWS[k], while mud
// items follow rows 0..9 in order.
KabeComboItems KabeItems(const Model& m) {
    KabeComboItems items;
    for (int k = 0; k < MENZAI_COMBO_COUNT; ++k) {
        const MenzaiYousoRec& r = m.menzaiYouso[menzaiJun[k]];
        items.menzai[k] = ToUtf8(TextView(r.kigou)) + " " + ToUtf8(TextView(r.meishou));
    }
    for (int k = 0; k < SUJI_COMBO_COUNT; ++k)
        items.suji[k] = ToUtf8(TextView(m.sujiYouso[SUJI_COMBO_ROWS[k]].meishou));
    for (int k = 0; k < TSUCHI_COMBO_COUNT; ++k)
        items.tsuchi[k] = ToUtf8(TextView(m.tsuchiYouso[k].meishou));
    return items;
}
