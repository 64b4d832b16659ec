// The deterioration factor from the survey's points.
#include "engine/CalcDK.h"

#include "overview/Overview.h"

namespace {
constexpr double DK_MIN = 0.7;
}

void CalcDK(Overview& o) {
    int s = 0;
    int d = 0;
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k) {
        s += o.sonzaiTensuu[k];
        d += o.rekkaTensuu[k];
    }
    o.dK = s > 0 ? 1.0 - static_cast<double>(d) / s : 0.0;
    if (o.dK < DK_MIN)
        o.dK = DK_MIN;
}
