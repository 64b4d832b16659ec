// Hardware class of a column joint from its N value or pull-out force.
#include "evaluation/NchiKanamono.h"

#include <algorithm>

// Counts every bound the value passes instead of stopping at the first miss, so it assumes
// increasing bounds; a value that is not a number passes none. For example, N value 0.65 under
// BOUND_EXCEEDS passes only 0.000001 and gets class 1.
int NchiKanamonoClass(double value, const double (&bounds)[10], BoundMode mode) {
    int c = 0;
    for (double bound : bounds)
        if (mode == BOUND_REACHES ? value >= bound : value > bound)
            ++c;
    return c;
}

double KanamonoValue(int hikinukiKeisan, double nchiX, double nchiY, double hikinukiX, double hikinukiY) {
    // Any setting other than 1 judges by the larger N value.
    return hikinukiKeisan == 1 ? std::max(hikinukiX, hikinukiY) : std::max(nchiX, nchiY);
}

int KanamonoClass(int hikinukiKeisan, double nchiX, double nchiY, double hikinukiX, double hikinukiY) {
    const double v = KanamonoValue(hikinukiKeisan, nchiX, nchiY, hikinukiX, hikinukiY);
    // The bounds follow the same setting as the value.
    return NchiKanamonoClass(v, hikinukiKeisan == 1 ? HIKINUKI_KANAMONO_BOUNDS : NCHI_KANAMONO_BOUNDS, BOUND_EXCEEDS);
}
