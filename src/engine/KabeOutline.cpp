// The floor outline that decides which walls are outer walls: the edges of the regions that count for it, closed by
// walls standing outside every region, then merged so that shared and overlapping edges cancel.
#include "engine/KabeOutline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/KabeLists.h"
#include "model/ModelIndex.h"
#include "model/YukaKindTable.h"
#include "state/StrengthResults.h"

namespace {

bool SegOnGrid(const int* s) {
    return OnGrid(s[0]) && OnGrid(s[1]) && OnGrid(s[2]) && OnGrid(s[3]);
}

// The line through P1 and P2, in metres, set up once for testing many nodes against it.
struct LineThrough {
    LineThrough(const Model& m, int px1, int py1, int px2, int py2)
        : m(&m), x1(GridX(m, px1)), y1(GridY(m, py1)), dy(y1 - GridY(m, py2)), dx(x1 - GridX(m, px2)) {}
    // Q on the line.
    bool Holds(int qx, int qy) const {
        const double Qx = GridX(*m, qx), Qy = GridY(*m, qy);
        return std::fabs((x1 - Qx) * dy + (Qy - y1) * dx) < 1e-7;
    }
    const Model* m;
    double x1, y1, dy, dx;
};

// Q on the line through P1 and P2, in metres.
bool OnLine(const Model& m, int px1, int py1, int px2, int py2, int qx, int qy) {
    return LineThrough(m, px1, py1, px2, py2).Holds(qx, qy);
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

// Whether distinct grid lines of an axis lie at least 1 mm apart. The along-the-line tests accept a cross
// product below 1e-7 m², far below 1 mm × 1 mm, so on such a grid a segment along a grid line meets only segments
// on that same line, and an oblique one only oblique segments and single nodes: the outline can be searched by
// grid line. A grid with coinciding lines is searched segment by segment.
bool LinesApart(const double* g) {
    constexpr double MIN_GAP = 0.001;
    // Lines that rise 1 mm or more at every step are apart; a NaN or an infinity between them breaks a step.
    bool rising = true;
    for (int i = 1; i < GRID_LINES && rising; ++i)
        rising = g[i] - g[i - 1] >= MIN_GAP;
    if (rising)
        return std::isfinite(g[0]) && std::isfinite(g[GRID_LINES - 1]);
    double p[GRID_LINES];
    for (int i = 0; i < GRID_LINES; ++i) {
        if (!std::isfinite(g[i]))
            return false;
        p[i] = g[i];
    }
    std::sort(p, p + GRID_LINES);
    for (int i = 1; i < GRID_LINES; ++i)
        if (!(p[i] - p[i - 1] >= MIN_GAP))
            return false;
    return true;
}

// Both axes.
bool GridSeparated(const Model& m) {
    return LinesApart(m.toorishinX) && LinesApart(m.toorishinY);
}

// Whether the outline's first n segments can be searched by grid line: a grid of separate lines, every segment on it.
bool ByGridLine(const Model& m, const int (*seg)[5], int n) {
    return GridSeparated(m) && std::all_of(seg, seg + n, [](const int* s) { return SegOnGrid(s); });
}

enum SegShape { SEG_POINT, SEG_ALONG_X, SEG_ALONG_Y, SEG_OBLIQUE };

SegShape ShapeOf(const int* s) {
    if (s[0] == s[2])
        return s[1] == s[3] ? SEG_POINT : SEG_ALONG_Y;
    return s[1] == s[3] ? SEG_ALONG_X : SEG_OBLIQUE;
}

// Outline segments filed by where they can meet others: along-Y segments under their X line, along-X segments
// under their Y line, single nodes under both and among the oblique ones, oblique segments in one list. A
// segment is filed again whenever it changes; a filing it has left behind stays and is sorted out by the caller's
// own test, so a list may hold more than it must but never less. A segment already filed under its line is not
// filed there again: pieces merged along one line change at every pair, and filing each again every time made a
// line's list grow with the square of its pieces and every search of it with the cube.
class SegmentLines {
public:
    void Clear() {
        std::fill(std::begin(head_[0]), std::end(head_[0]), -1);
        std::fill(std::begin(head_[1]), std::end(head_[1]), -1);
        std::fill(std::begin(filedUnder_[0]), std::end(filedUnder_[0]), -1);
        std::fill(std::begin(filedUnder_[1]), std::end(filedUnder_[1]), -1);
        std::fill(std::begin(filedSloped_), std::end(filedSloped_), false);
        sloped_.clear();
        slopedSorted_ = true;
        nodes_.clear();
    }
    // s on the grid.
    void File(int k, const int* s) {
        const SegShape shape = ShapeOf(s);
        if (shape == SEG_POINT || shape == SEG_ALONG_Y)
            Push(0, s[0], k);
        if (shape == SEG_POINT || shape == SEG_ALONG_X)
            Push(1, s[1], k);
        if ((shape == SEG_POINT || shape == SEG_OBLIQUE) && !filedSloped_[k]) {
            slopedSorted_ = slopedSorted_ && (sloped_.empty() || sloped_.back() < k);
            sloped_.push_back(k);
            filedSloped_[k] = true;
        }
    }
    // Every segment that a segment of shape s can meet, ascending and each once, into out.
    void Candidates(const int* s, std::vector<int>& out) {
        out.clear();
        const SegShape shape = ShapeOf(s);
        if (shape == SEG_OBLIQUE) {
            // The oblique list is filed in index order and seldom changes: it is put in order only when it has.
            if (!slopedSorted_) {
                std::sort(sloped_.begin(), sloped_.end());
                sloped_.erase(std::unique(sloped_.begin(), sloped_.end()), sloped_.end());
                slopedSorted_ = true;
            }
            out = sloped_;
            return;
        }
        if (shape == SEG_POINT || shape == SEG_ALONG_Y)
            Collect(head_[0][s[0]], out);
        if (shape == SEG_POINT || shape == SEG_ALONG_X)
            Collect(head_[1][s[1]], out);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    struct Node {
        int seg, next;
    };
    // Files segment k under a line of an axis (0: X lines, 1: Y lines) unless it was last filed there.
    void Push(int axis, int line, int k) {
        if (filedUnder_[axis][k] == line)
            return;
        filedUnder_[axis][k] = line;
        int& head = head_[axis][line];
        nodes_.push_back({k, head});
        head = static_cast<int>(nodes_.size()) - 1;
    }
    void Collect(int at, std::vector<int>& out) const {
        for (; at >= 0; at = nodes_[static_cast<std::size_t>(at)].next)
            out.push_back(nodes_[static_cast<std::size_t>(at)].seg);
    }

    int head_[2][GRID_LINES];            // [0] by X line, [1] by Y line
    int filedUnder_[2][OUTLINE_SEG_MAX]; // the line of each axis a segment was last filed under, or -1
    bool filedSloped_[OUTLINE_SEG_MAX];  // whether a segment is in the oblique list
    std::vector<Node> nodes_;
    std::vector<int> sloped_; // ascending and each once while slopedSorted_
    bool slopedSorted_ = true;
};

// One pair of the merge: segments that coincide cancel, collinear ones along one grid line cancel where they
// overlap and join where they touch, oblique collinear ones share out their ends in Y order. Returns whether the
// pair changed anything.
bool MergePair(const Model& m, int (&seg)[OUTLINE_SEG_MAX][5], bool* empty, int a, int b) {
    auto remove = [&](int k) {
        empty[k] = true;
        seg[k][0] = seg[k][1] = seg[k][2] = seg[k][3] = 0;
    };
    int* A = seg[a];
    int* B = seg[b];
    const bool same = A[0] == B[0] && A[1] == B[1] && A[2] == B[2] && A[3] == B[3];
    const bool reversed = A[0] == B[2] && A[1] == B[3] && A[2] == B[0] && A[3] == B[1];
    if (same || reversed) {
        remove(a);
        remove(b);
        return true;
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
        return true;
    }
    if (A[1] == A[3] && B[1] == B[3] && A[1] == B[1]) {
        onOneLine(0);
        return true;
    }
    if (A[0] != A[2] && A[1] != A[3] && SegOnGrid(A) && SegOnGrid(B) && OnLine(m, A[0], A[1], A[2], A[3], B[0], B[1]) &&
        OnLine(m, A[0], A[1], A[2], A[3], B[2], B[3])) {
        // Oblique and collinear: the four ends in Y order, the first two to A, the last two to B.
        struct P {
            int x, y;
        };
        P p[4] = {{A[0], A[1]}, {A[2], A[3]}, {B[0], B[1]}, {B[2], B[3]}};
        std::stable_sort(p, p + 4, [](const P& u, const P& v) { return u.y < v.y; });
        A[0] = p[0].x, A[1] = p[0].y, A[2] = p[1].x, A[3] = p[1].y;
        B[0] = p[2].x, B[1] = p[2].y, B[2] = p[3].x, B[3] = p[3].y;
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

OutlineSearch::OutlineSearch(const Model& m, const StrengthResults& r, int plan, int floor)
    : m_(m), r_(r), plan_(plan), floor_(floor) {
    const int n = UsedCount(r.outlineSegCount[floor], OUTLINE_SEG_MAX);
    const auto& seg = r.outlineSeg[plan][floor];
    byLine_ = ByGridLine(m, seg, n);
    if (!byLine_)
        return;
    // Each segment under the line it runs along: the lists of all X lines, then of all Y lines, then the oblique.
    auto listOf = [&](const int* s) {
        const SegShape shape = ShapeOf(s);
        return shape == SEG_ALONG_Y || shape == SEG_POINT ? s[0]
                                                          : (shape == SEG_ALONG_X ? GRID_LINES + s[1] : 2 * GRID_LINES);
    };
    std::fill(std::begin(start_), std::end(start_), 0);
    for (int k = 0; k < n; ++k) {
        ++start_[listOf(seg[k]) + 1];
        if (ShapeOf(seg[k]) == SEG_POINT)
            ++start_[GRID_LINES + seg[k][1] + 1];
    }
    for (int l = 0; l < LISTS; ++l)
        start_[l + 1] += start_[l];
    int fill[LISTS];
    std::copy(start_, start_ + LISTS, fill);
    for (int k = 0; k < n; ++k) {
        segs_[fill[listOf(seg[k])]++] = k;
        if (ShapeOf(seg[k]) == SEG_POINT)
            segs_[fill[GRID_LINES + seg[k][1]]++] = k;
    }
}

bool OutlineSearch::LiesAlong(const KabeRec& w) const {
    if (!byLine_ || !KabeOnGrid(w) || (w.x1 == w.x2 && w.y1 == w.y2))
        return LiesAlongOutline(m_, r_, plan_, floor_, w);
    // A wall along a grid line can lie only along segments of that line, an oblique one only along oblique segments.
    const int list = w.x1 == w.x2 ? w.x1 : (w.y1 == w.y2 ? GRID_LINES + w.y1 : 2 * GRID_LINES);
    const auto& seg = r_.outlineSeg[plan_][floor_];
    for (int at = start_[list]; at < start_[list + 1]; ++at)
        if (::LiesAlong(m_, w.x1, w.y1, w.x2, w.y2, seg[segs_[at]]))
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
    // Every segment a is paired with every other b in index order while a lasts. Pairs that cannot meet change
    // nothing, so on a grid of separate lines a meets only the segments filed where it lies, in the same order;
    // an oblique segment that turns into a single node meets every later one from there on.
    const bool byLine = ByGridLine(m, seg, n);
    // The filing and the candidates keep their room from one pass to the next, so that a pass after the first takes
    // nothing from the heap; Clear empties the filing.
    thread_local SegmentLines lines;
    thread_local std::vector<int> candidates;
    if (byLine) {
        lines.Clear();
        for (int k = 0; k < n; ++k)
            lines.File(k, seg[k]);
    }
    // Returns whether the pair changed anything.
    auto pair = [&](int a, int b) {
        if (b == a || empty[b] || !MergePair(m, seg, empty, a, b))
            return false;
        if (byLine && !empty[a])
            lines.File(a, seg[a]);
        if (byLine && !empty[b])
            lines.File(b, seg[b]);
        return true;
    };
    for (int a = 0; a < n; ++a) {
        int b = 0;
        if (byLine && !empty[a]) {
            const bool oblique = ShapeOf(seg[a]) == SEG_OBLIQUE;
            lines.Candidates(seg[a], candidates);
            // a's line, set again whenever a pair changes the segments.
            LineThrough line(m, seg[a][0], seg[a][1], seg[a][2], seg[a][3]);
            for (const int c : candidates) {
                if (empty[a] || (oblique && ShapeOf(seg[a]) != SEG_OBLIQUE))
                    break;
                b = c + 1;
                // An oblique segment meets only a collinear one, whose first end lies on its line; one filed among
                // the oblique that has since left them meets it no more.
                const int* B = seg[c];
                if (oblique &&
                    (empty[c] || (ShapeOf(B) != SEG_OBLIQUE && ShapeOf(B) != SEG_POINT) || !line.Holds(B[0], B[1])))
                    continue;
                if (pair(a, c))
                    line = LineThrough(m, seg[a][0], seg[a][1], seg[a][2], seg[a][3]);
            }
            if (!oblique || ShapeOf(seg[a]) == SEG_OBLIQUE)
                continue;
        }
        for (; b < n && !empty[a]; ++b)
            pair(a, b);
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
