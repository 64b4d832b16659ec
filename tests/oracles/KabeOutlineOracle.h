// The floor outline's merge and wall test as they were first written: every segment paired with every other in
// index order, and a wall tested against every segment. Quadratic in the segments of a floor.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "state/Model.h"
#include "model/ModelIndex.h"

namespace oracle {

// x1, y1, x2, y2 and the flag word of one outline segment.
using OutlineSeg = std::array<int, 5>;

namespace outline_detail {

inline bool SegOnGrid(const int* s) {
    return OnGrid(s[0]) && OnGrid(s[1]) && OnGrid(s[2]) && OnGrid(s[3]);
}

// Q on the line through P1 and P2, in metres.
inline bool OnLine(const Model& m, int px1, int py1, int px2, int py2, int qx, int qy) {
    const double X1 = GridX(m, px1), Y1 = GridY(m, py1), X2 = GridX(m, px2), Y2 = GridY(m, py2);
    const double Qx = GridX(m, qx), Qy = GridY(m, qy);
    return std::fabs((X1 - Qx) * (Y1 - Y2) + (Qy - Y1) * (X1 - X2)) < 1e-7;
}

inline bool Within(int v1, int v2, int s1, int s2) {
    const int lo = std::min(s1, s2), hi = std::max(s1, s2);
    return std::min(v1, v2) >= lo && std::max(v1, v2) <= hi;
}

// Whether wall (x1, y1)-(x2, y2) lies along outline segment s.
inline bool LiesAlong(const Model& m, int x1, int y1, int x2, int y2, const int* s) {
    if (x1 == x2 && s[0] == s[2] && x1 == s[0])
        return Within(y1, y2, s[1], s[3]);
    if (y1 == y2 && s[1] == s[3] && y1 == s[1])
        return Within(x1, x2, s[0], s[2]);
    return OnLine(m, x1, y1, x2, y2, s[0], s[1]) && OnLine(m, x1, y1, x2, y2, s[2], s[3]) && Within(y1, y2, s[1], s[3]);
}

} // namespace outline_detail

// Segments that coincide cancel in pairs, collinear overlaps cancel, touching pieces on one line join; the kept
// segments close up in their order.
inline void MergeOutline(const Model& m, std::vector<OutlineSeg>& seg) {
    using namespace outline_detail;
    const int n = static_cast<int>(seg.size());
    // A removed segment is marked as such: a segment on grid line 0 is a real edge, not an empty one.
    std::vector<bool> empty(seg.size(), false);
    auto remove = [&](int k) {
        empty[static_cast<std::size_t>(k)] = true;
        seg[static_cast<std::size_t>(k)][0] = seg[static_cast<std::size_t>(k)][1] = 0;
        seg[static_cast<std::size_t>(k)][2] = seg[static_cast<std::size_t>(k)][3] = 0;
    };
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n && !empty[static_cast<std::size_t>(a)]; ++b) {
            if (b == a || empty[static_cast<std::size_t>(b)])
                continue;
            int* A = seg[static_cast<std::size_t>(a)].data();
            int* B = seg[static_cast<std::size_t>(b)].data();
            const bool same = A[0] == B[0] && A[1] == B[1] && A[2] == B[2] && A[3] == B[3];
            const bool reversed = A[0] == B[2] && A[1] == B[3] && A[2] == B[0] && A[3] == B[1];
            if (same || reversed) {
                remove(a);
                remove(b);
                continue;
            }
            // Collinear along one grid line: the overlap cancels and touching pieces join.
            auto onOneLine = [&](int along) {
                int p[4] = {A[along], A[along + 2], B[along], B[along + 2]};
                std::sort(p, p + 4);
                A[along] = p[0], A[along + 2] = p[1];
                B[along] = p[2], B[along + 2] = p[3];
                const bool dropA = p[0] == p[1], dropB = p[2] == p[3];
                if (dropA)
                    remove(a);
                if (dropB)
                    remove(b);
                if (!dropA && !dropB && p[1] == p[2]) {
                    A[along + 2] = p[3];
                    remove(b);
                }
            };
            if (A[0] == A[2] && B[0] == B[2] && A[0] == B[0]) {
                onOneLine(1);
            } else if (A[1] == A[3] && B[1] == B[3] && A[1] == B[1]) {
                onOneLine(0);
            } else if (A[0] != A[2] && A[1] != A[3] && SegOnGrid(A) && SegOnGrid(B) &&
                       OnLine(m, A[0], A[1], A[2], A[3], B[0], B[1]) && OnLine(m, A[0], A[1], A[2], A[3], B[2], B[3])) {
                // Oblique and collinear: the four ends in Y order, the first two to A, the last two to B.
                struct P {
                    int x, y;
                };
                P p[4] = {{A[0], A[1]}, {A[2], A[3]}, {B[0], B[1]}, {B[2], B[3]}};
                std::stable_sort(p, p + 4, [](const P& u, const P& v) { return u.y < v.y; });
                A[0] = p[0].x, A[1] = p[0].y, A[2] = p[1].x, A[3] = p[1].y;
                B[0] = p[2].x, B[1] = p[2].y, B[2] = p[3].x, B[3] = p[3].y;
            }
        }
    }
    std::vector<OutlineSeg> kept;
    for (int k = 0; k < n; ++k)
        if (!empty[static_cast<std::size_t>(k)])
            kept.push_back(seg[static_cast<std::size_t>(k)]);
    seg = kept;
}

// Whether wall w lies along some segment of the outline.
inline bool LiesAlongOutline(const Model& m, const std::vector<OutlineSeg>& seg, const KabeRec& w) {
    return std::any_of(seg.begin(), seg.end(), [&](const OutlineSeg& s) {
        return outline_detail::LiesAlong(m, w.x1, w.y1, w.x2, w.y2, s.data());
    });
}

} // namespace oracle
