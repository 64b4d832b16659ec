// The columns of one floor by grid point, so that a wall end or a share finds its columns without a rescan of the
// floor.
#pragma once

#include <algorithm>
#include <compare>
#include <numeric>
#include <span>

#include "state/Model.h"

class HashiraNodes {
public:
    HashiraNodes() = default;
    // Indexes columns 0..n − 1 of one floor; the columns must outlive the index.
    HashiraNodes(const HashiraRec* columns, int n) : h_(columns), n_(std::clamp(n, 0, MAX_HASHIRA)) {
        std::iota(order_, order_ + n_, 0);
        std::sort(order_, order_ + n_,
                  [this](int a, int b) { return Key(h_[a]) != Key(h_[b]) ? Key(h_[a]) < Key(h_[b]) : a < b; });
    }

    // The indices of the columns standing at (x, y), lowest first.
    std::span<const int> At(int x, int y) const {
        const NodeKey key{x, y};
        const int* first =
            std::lower_bound(order_, order_ + n_, key, [this](int i, const NodeKey& k) { return Key(h_[i]) < k; });
        const int* last = first;
        while (last != order_ + n_ && Key(h_[*last]) == key)
            ++last;
        return {first, last};
    }

    // The first column at (x, y) in index order, or −1.
    int First(int x, int y) const {
        std::span<const int> at = At(x, y);
        return at.empty() ? -1 : at.front();
    }

private:
    struct NodeKey {
        int x, y;
        auto operator<=>(const NodeKey&) const = default;
    };
    static NodeKey Key(const HashiraRec& h) { return {h.x, h.y}; }

    const HashiraRec* h_ = nullptr;
    int n_ = 0;
    int order_[MAX_HASHIRA];
};
