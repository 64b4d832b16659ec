// Hardware class of a column joint from its N value or pull-out force.
#include "evaluation/NchiKanamono.h"

int NchiKanamonoClass(double value, const double (&bounds)[10], BoundMode mode) {
    int c = 0;
    for (double bound : bounds)
        if (mode == BOUND_REACHES ? value >= bound : value > bound)
            ++c;
    return c;
}
