// The deterioration factor the scores apply.
#include "evaluation/DeteriorationFactor.h"

#include "state/Overview.h"

// Plans are told apart only when kaishuRekkaMode is 1, where plan 0 keeps dK and every other plan
// takes dKKaishu.
double DeteriorationFactor(const Overview& o, int p) {
    double d = 1.0;
    if (o.shindanHou == 2 || o.shindanHou == 3) {
        d = o.dK;
        if (o.kaishuRekkaMode == 1 && p != 0)
            d = o.dKKaishu;
    }
    // A nonzero rekkaPercent under method 3 overrides dK and dKKaishu alike.
    if (o.shindanHou == 3 && o.rekkaPercent != 0)
        d = o.rekkaPercent / 100.0;
    return d;
}
