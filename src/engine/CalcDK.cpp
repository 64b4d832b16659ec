// The deterioration factor from the survey's points.
#include "engine/CalcDK.h"

#include "state/Overview.h"

namespace {
constexpr double DK_MIN = 0.7;
}

double RekkaKeisuu(const Overview& o) {
    int s = 0;
    int d = 0;
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k) {
        s += o.sonzaiTensuu[k];
        d += o.rekkaTensuu[k];
    }
    // Example: 存在点数 summing to 10 and 劣化点数 to 2 give 0.8; 4 give 0.6, raised to 0.7.
    const double factor = s > 0 ? 1.0 - static_cast<double>(d) / s : 0.0;
    return factor < DK_MIN ? DK_MIN : factor;
}

void CalcDK(Overview& o) {
    o.dK = RekkaKeisuu(o);
}
