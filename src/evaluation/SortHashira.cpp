// Column orders by grid line: the main key first, then the second key among equal mains, as two exchange passes
// would leave them.
#include "evaluation/SortHashira.h"

#include <algorithm>
#include <utility>

#include "state/EditorState.h"
#include "state/EvalResults.h"
#include "state/Model.h"

namespace {

// Exchange sort of order[0..n−1]: for each position k, every later position l whose column should come first
// trades places with it. before(a, b) is true when column a belongs before column b.
template <class Before> void ExchangePass(int* order, int n, Before before) {
    for (int k = 0; k < n - 1; ++k)
        for (int l = k + 1; l < n; ++l)
            if (before(order[l], order[k]))
                std::swap(order[k], order[l]);
}

} // namespace

void SortHashira(const Model& m, int plan, EvalResults& ev) {
    int p = plan;
    if (p < 0 || p >= PLAN_COUNT)
        return;
    int top = std::clamp(m.kaisuu[p], 0, MAX_FLOORS - 1);
    for (int f = 0; f <= top; ++f) {
        int n = std::clamp(m.hashiraCount[p][f], 0, MAX_HASHIRA);
        if (n == 0)
            continue;
        const HashiraRec* h = m.hashira[p][f];
        int* junX = ev.hashiraJunX[p][f];
        int* junY = ev.hashiraJunY[p][f];
        for (int i = 0; i < n; ++i)
            junX[i] = junY[i] = i;

        auto byX = [h](int a, int b) { return h[a].x < h[b].x || (h[a].x == h[b].x && h[a].y > h[b].y); };
        auto byY = [h](int a, int b) { return h[a].y > h[b].y || (h[a].y == h[b].y && h[a].x < h[b].x); };
        // With every column on a node of its own both keys together order the columns completely, so any sort
        // gives the exchange passes' result. Columns sharing a node keep the order the passes leave them in,
        // which depends on the whole sequence: only then are the passes run.
        std::sort(junX, junX + n, byX);
        if (std::adjacent_find(junX, junX + n, [h](int a, int b) { return h[a].x == h[b].x && h[a].y == h[b].y; }) !=
            junX + n) {
            for (int i = 0; i < n; ++i)
                junX[i] = junY[i] = i;
            ExchangePass(junX, n, [h](int a, int b) { return h[a].x < h[b].x; });
            ExchangePass(junX, n, [h](int a, int b) { return h[a].x == h[b].x && h[a].y > h[b].y; });
            ExchangePass(junY, n, [h](int a, int b) { return h[a].y > h[b].y; });
            ExchangePass(junY, n, [h](int a, int b) { return h[a].y == h[b].y && h[a].x < h[b].x; });
            continue;
        }
        std::sort(junY, junY + n, byY);
    }
}
