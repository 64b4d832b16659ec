// The floor outline that decides which walls are outer walls: the edges of the regions that count for it, closed by
// walls standing outside every region, then merged so that shared and overlapping edges cancel.
#include "engine/KabeOutline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/KabeLists.h"
#include "engine/StrengthResults.h"
#include "model/ModelIndex.h"
#include "model/YukaKindTable.h"

namespace {

bool SegOnGrid(const int* s) {
    return OnGrid(s[0]) && OnGrid(s[1]) && OnGrid(s[2]) && OnGrid(s[3]);
}

// Q on the line through P1 and P2, in metres.
bool OnLine(const Model& m, int px1, int py1, int px2, int py2, int qx, int qy) {
    const double X1 = GridX(m, px1), Y1 = GridY(m, py1), X2 = GridX(m, px2), Y2 = GridY(m, py2);
    const double Qx = GridX(m, qx), Qy = GridY(m, qy);
    return std::fabs((X1 - Qx) * (Y1 - Y2) + (Qy - Y1) * (X1 - X2)) < 1e-7;
}

bool Within(int v1, int v2, int s1, int s2) {
    const int lo = std::min(s1, s2), hi = std::max(s1, s2);
    return std::min(v1, v2) >= lo && std::max(v1, v2) <= hi;
}

// Whether wall (x1, y1)-(x2, y2) lies along outline segment s.
bool LiesAlong(const Model& m, int x1, int y1, int x2, int y2, const int* s) {
    if (x1 == x2 && s[0] == s[2] && x1 == s[0])
        return Within(y1, y2, s[1], s[3]);
    if (y1 == y2 && s[1] == s[3] && y1 == s[1])
        return Within(x1, x2, s[0], s[2]);
    return OnLine(m, x1, y1, x2, y2, s[0], s[1]) && OnLine(m, x1, y1, x2, y2, s[2], s[3]) && Within(y1, y2, s[1], s[3]);
}

bool InRect(const YukaRectRec& y, int x, int yy) {
    return (x - y.x1) * (x - y.x2) < 1 && (yy - y.y1) * (yy - y.y2) < 1;
}

double Orientation(double qx, double qy, double px, double py, double rx, double ry) {
    const double t = (qy - py) * rx + (ry - qy) * px + (py - ry) * qx;
    return std::fabs(t) < 1e-6 ? 0.0 : t;
}

bool InTri(const Model& m, const YukaTriRec& t, int x, int y) {
    const double qx = GridX(m, x), qy = GridY(m, y);
    const double x1 = GridX(m, t.x1), y1 = GridY(m, t.y1), x2 = GridX(m, t.x2), y2 = GridY(m, t.y2);
    const double x3 = GridX(m, t.x3), y3 = GridY(m, t.y3);
    const double a = Orientation(qx, qy, x1, y1, x2, y2);
    const double b = Orientation(qx, qy, x2, y2, x3, y3);
    const double c = Orientation(qx, qy, x3, y3, x1, y1);
    return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

bool RectOnGrid(const YukaRectRec& y) {
    return OnGrid(y.x1) && OnGrid(y.y1) && OnGrid(y.x2) && OnGrid(y.y2);
}
bool TriOnGrid(const YukaTriRec& t) {
    return OnGrid(t.x1) && OnGrid(t.y1) && OnGrid(t.x2) && OnGrid(t.y2) && OnGrid(t.x3) && OnGrid(t.y3);
}

// Whether a node lies in some region of the floor that outer walls enclose; every kind counts here.
bool InsideSomeRegion(const Model& m, int plan, int floor, int x, int y) {
    for (int k = 0; k < UsedCount(m.yukaRectCount[plan][floor], MAX_YUKA_RECT); ++k) {
        const YukaRectRec& r = m.yukaRect[plan][floor][k];
        if (r.gaishu != 1 && RectOnGrid(r) && InRect(r, x, y))
            return true;
    }
    for (int k = 0; k < UsedCount(m.yukaTriCount[plan][floor], MAX_YUKA_TRI); ++k) {
        const YukaTriRec& t = m.yukaTri[plan][floor][k];
        if (t.gaishu != 1 && TriOnGrid(t) && InTri(m, t, x, y))
            return true;
    }
    return false;
}

} // namespace

bool LiesAlongOutline(const Model& m, const StrengthResults& r, int plan, int floor, const KabeRec& w) {
    const int n = UsedCount(r.outlineSegCount[floor], OUTLINE_SEG_MAX);
    for (int k = 0; k < n; ++k)
        if (LiesAlong(m, w.x1, w.y1, w.x2, w.y2, r.outlineSeg[plan][floor][k]))
            return true;
    return false;
}

void BuildOutline(const Model& m, int plan, int floor, StrengthResults& r) {
    for (int k = 0; k < UsedCount(m.yukaRectCount[plan][floor], MAX_YUKA_RECT); ++k) {
        const YukaRectRec& y = m.yukaRect[plan][floor][k];
        if (y.gaishu == 1 || !YukaKindOf(y.shiyou).outline || !RectOnGrid(y))
            continue;
        AddOutlineSegment(r, plan, floor, y.x1, y.y1, y.x2, y.y1);
        AddOutlineSegment(r, plan, floor, y.x1, y.y2, y.x2, y.y2);
        AddOutlineSegment(r, plan, floor, y.x1, y.y1, y.x1, y.y2);
        AddOutlineSegment(r, plan, floor, y.x2, y.y1, y.x2, y.y2);
    }
    for (int k = 0; k < UsedCount(m.yukaTriCount[plan][floor], MAX_YUKA_TRI); ++k) {
        const YukaTriRec& t = m.yukaTri[plan][floor][k];
        if (t.gaishu == 1 || !YukaKindOf(t.shiyou).outline || !TriOnGrid(t))
            continue;
        AddOutlineSegment(r, plan, floor, t.x1, t.y1, t.x2, t.y2);
        AddOutlineSegment(r, plan, floor, t.x2, t.y2, t.x3, t.y3);
        AddOutlineSegment(r, plan, floor, t.x3, t.y3, t.x1, t.y1);
    }
    // Walls standing outside the regions close the outline where the regions leave it open.
    for (int i = 0; i < UsedCount(m.kabeCount[plan][floor], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        if (!KabeOnGrid(w))
            continue;
        if (InsideSomeRegion(m, plan, floor, w.x1, w.y1) && InsideSomeRegion(m, plan, floor, w.x2, w.y2))
            continue;
        if (LiesAlongOutline(m, r, plan, floor, w))
            continue;
        AddOutlineSegment(r, plan, floor, w.x1, w.y1, w.x2, w.y2);
    }
}

void MergeOutline(const Model& m, int plan, int floor, StrengthResults& r) {
    const int n = UsedCount(r.outlineSegCount[floor], OUTLINE_SEG_MAX);
    auto& seg = r.outlineSeg[plan][floor];
    // A removed segment is marked as such: a segment on grid line 0 is a real edge, not an empty one.
    bool empty[OUTLINE_SEG_MAX] = {};
    auto remove = [&](int k) {
        empty[k] = true;
        seg[k][0] = seg[k][1] = seg[k][2] = seg[k][3] = 0;
    };
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n && !empty[a]; ++b) {
            if (b == a || empty[b])
                continue;
            int* A = seg[a];
            int* B = seg[b];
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
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        if (empty[k])
            continue;
        if (kept != k)
            std::memcpy(seg[kept], seg[k], sizeof seg[k]);
        ++kept;
    }
    for (int k = kept; k < n; ++k)
        std::memset(seg[k], 0, sizeof seg[k]);
    r.outlineSegCount[floor] = kept;
}
