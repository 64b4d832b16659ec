// Phases of the diagnosis that prepare every wall: brace codes at the wall ends, the floor outline and its
// merging, wall classes, outer sides, elements present, geometry with end columns, face flags and joined lengths.
#include "engine/CalcDiagnosis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "editor/CalcDesumi.h"
#include "editor/EditorState.h"
#include "editor/Toorishin.h"
#include "engine/EngineMath.h"
#include "engine/FloorSums.h"
#include "engine/HashiraStrength.h"
#include "engine/KabeCaseStrength.h"
#include "engine/KabeLists.h"
#include "engine/KabeStrength.h"
#include "engine/QuarterSums.h"
#include "engine/StrengthResults.h"
#include "model/Document.h"
#include "model/YukaKindTable.h"
#include "overview/Overview.h"

namespace {

KabeKeisanRec& WallRec(StrengthResults& r, int plan, int floor, int i) {
    return r.kabeKeisan[plan][floor][i][KABE_CASE_BOTH];
}

void Raise(int& slot, int code) {
    if (code > slot)
        slot = code;
}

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

bool LiesAlongOutline(const Model& m, const StrengthResults& r, int plan, int floor, const KabeRec& w) {
    const int n = UsedCount(r.outlineSegCount[floor], OUTLINE_SEG_MAX);
    for (int k = 0; k < n; ++k)
        if (LiesAlong(m, w.x1, w.y1, w.x2, w.y2, r.outlineSeg[plan][floor][k]))
            return true;
    return false;
}

bool KabeOnGrid(const KabeRec& w) {
    return OnGrid(w.x1) && OnGrid(w.y1) && OnGrid(w.x2) && OnGrid(w.y2);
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

// 無開口, 窓, 戸, 全開口 → 0, 1, 4, 7. A kind outside the table is taken as a full opening: it carries nothing.
int KindClass(int shurui) {
    constexpr int CLASS_OF_KIND[4] = {0, 1, 4, 7};
    return shurui >= KABE_MUKAIKOU && shurui <= KABE_ZENKAIKOU ? CLASS_OF_KIND[shurui] : KABE_CLASS_ZENKAIKOU;
}

bool HasOpening(int kabeClass) {
    return kabeClass != KABE_CLASS_MUKAIKOU && kabeClass != KABE_CLASS_NAIHEKI + KABE_CLASS_MUKAIKOU;
}
bool IsFullOpening(int kabeClass) {
    return kabeClass == KABE_CLASS_ZENKAIKOU || kabeClass == KABE_CLASS_NAIHEKI + KABE_CLASS_ZENKAIKOU;
}

} // namespace

void MarkKabeTanbu(const Model& m, int plan, int floor, StrengthResults& r) {
    auto& tanbu = r.kabeTanbu[plan][floor];
    for (int i = 0; i < UsedCount(m.kabeCount[plan][floor], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        if (w.suji <= 1 || !KabeOnGrid(w) || (w.x1 == w.x2 && w.y1 == w.y2))
            continue;
        const SujiPick pick = SujiRow(w.suji, w.tanbu);
        if (pick.row < 0)
            continue;
        const int level = SUJI_LEVEL[pick.row] + (w.tasuki == 1 ? 1 : 0);
        const int a = 2 * level + 1;               // first point
        const int b = 2 * (level / 2) + level + 2; // second point; a cross brace gives a at both
        if (w.x1 != w.x2) {                        // along X, or oblique by its X order
            const bool rightward = w.x1 < w.x2;
            Raise(tanbu[w.x1][w.y1][rightward ? 1 : 0], a);
            Raise(tanbu[w.x2][w.y2][rightward ? 0 : 1], b);
        }
        if (w.y1 != w.y2) { // along Y, or oblique by its Y order
            const bool upward = w.y1 < w.y2;
            Raise(tanbu[w.x1][w.y1][upward ? 3 : 2], a);
            Raise(tanbu[w.x2][w.y2][upward ? 2 : 3], b);
        }
    }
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

void ClassifyKabe(const Model& m, int plan, int floor, StrengthResults& r) {
    for (int i = 0; i < UsedCount(m.kabeCount[plan][floor], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        const bool exterior = KabeOnGrid(w) && LiesAlongOutline(m, r, plan, floor, w);
        WallRec(r, plan, floor, i).kabeClass = KindClass(w.shurui) + (exterior ? 0 : KABE_CLASS_NAIHEKI);
    }
}

void CalcOuterSides(const Model& m, const EditorState& e, int plan, int floor, StrengthResults& r) {
    int(&index)[4][3][3][EDGE_CELLS] = r.edgeKabeIndex;
    int(&kind)[4][3][3][EDGE_CELLS] = r.edgeKabeKind;
    for (int c = 0; c < EDGE_CELLS; ++c) {
        index[0][plan][floor][c] = EDGE_CELLS;
        index[1][plan][floor][c] = 0;
        index[2][plan][floor][c] = EDGE_CELLS;
        index[3][plan][floor][c] = 0;
        for (int s = 0; s < 4; ++s)
            kind[s][plan][floor][c] = -1;
    }
    for (int i = 0; i < UsedCount(m.kabeCount[plan][floor], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        if (!KabeOnGrid(w))
            continue;
        const int ix1 = std::min(w.x1, w.x2), ix2 = std::max(w.x1, w.x2);
        const int iy1 = std::min(w.y1, w.y2), iy2 = std::max(w.y1, w.y2);
        auto mark = [&](int lowSide, int highSide, int from, int to, int lo, int hi) {
            for (int c = from; c < to; ++c) {
                if (lo <= index[lowSide][plan][floor][c]) {
                    index[lowSide][plan][floor][c] = lo;
                    kind[lowSide][plan][floor][c] = w.shurui;
                }
                if (index[highSide][plan][floor][c] <= hi) {
                    index[highSide][plan][floor][c] = hi;
                    kind[highSide][plan][floor][c] = w.shurui;
                }
            }
        };
        if (ix1 != ix2)
            mark(0, 1, ix1, ix2, iy1, iy2);
        if (iy1 != iy2)
            mark(2, 3, iy1, iy2, ix1, ix2);
    }
    auto sum = [&](int side, int from, int to, const double* grid) {
        double covered = 0.0, solid = 0.0;
        for (int c = std::max(from, 0); c < std::min(to, GRID_LINES - 1); ++c) {
            const int k = kind[side][plan][floor][c];
            if (k == -1)
                continue;
            const double width = grid[c + 1] - grid[c];
            covered += width;
            if (k == KABE_MUKAIKOU)
                solid += width;
        }
        r.edgeLength[side][plan][floor] = covered;
        r.edgeLengthSolid[side][plan][floor] = solid;
    };
    sum(0, e.dataRange[0], e.dataRange[1], m.toorishinX);
    sum(1, e.dataRange[0], e.dataRange[1], m.toorishinX);
    sum(2, e.dataRange[2], e.dataRange[3], m.toorishinY);
    sum(3, e.dataRange[2], e.dataRange[3], m.toorishinY);
}

void MarkHasElements(const Model& m, int plan, int floor, StrengthResults& r) {
    // 不明 (row 1) is an element of the present state only; a retrofit counts what it names.
    const int least = plan == GENKYOU ? 1 : 2;
    for (int i = 0; i < UsedCount(m.kabeCount[plan][floor], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        const bool any = w.suji >= least || w.tsuchi >= least || w.menzai1 >= least || w.menzai2 >= least;
        WallRec(r, plan, floor, i).hasElements = any ? 1 : 0;
    }
}

void CalcKabeGeometry(const Model& m, const Overview& o, const EditorState& e, int plan, int floor,
                      StrengthResults& r) {
    KabeFloor kf;
    kf.Build(m, plan, floor);
    const int n = kf.count;
    const auto& map = e.desumiMap[plan][floor];

    // Nodes where a column of the floor stands.
    std::vector<unsigned char> column(GRID_LINES * GRID_LINES, 0);
    for (int k = 0; k < UsedCount(m.hashiraCount[plan][floor], MAX_HASHIRA); ++k) {
        const HashiraRec& h = m.hashira[plan][floor][k];
        if (OnGrid(h.x) && OnGrid(h.y))
            column[h.x * GRID_LINES + h.y] = 1;
    }
    auto codeAt = [&](int x, int y) { return column[x * GRID_LINES + y] ? map[x][y] : 0; };

    // First the geometry and end columns of every wall, so that the joined lengths below read this run's values.
    std::vector<unsigned char> noColumn(static_cast<std::size_t>(n), 0);
    std::vector<int> firstClass(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        KabeKeisanRec& rec = WallRec(r, plan, floor, i);
        const KabeEnds& k = kf.ends[i];
        firstClass[i] = rec.kabeClass;
        const double len = std::sqrt(k.dx * k.dx + k.dy * k.dy);
        rec.strengthDx = rec.dx = rec.hashiraDx = std::fabs(k.dx);
        rec.strengthDy = rec.dy = rec.hashiraDy = std::fabs(k.dy);
        rec.length = rec.effectiveLength = len;
        const int codeS = k.onGrid ? codeAt(k.sx, k.sy) : 0;
        const int codeE = k.onGrid ? codeAt(k.ex, k.ey) : 0;
        if (!DesumiHoldsColumn(codeS) || !DesumiHoldsColumn(codeE)) {
            noColumn[i] = 1;
            rec.strengthDx = rec.strengthDy = rec.effectiveLength = 0.0;
        }
        rec.endsUnderFloor = DesumiUnderRegion(codeS) && DesumiUnderRegion(codeE) ? 1 : 0;
    }

    // A short wall continuing a solid wall of the same face counts that face.
    for (int i = 0; i < n; ++i) {
        KabeKeisanRec& rec = WallRec(r, plan, floor, i);
        rec.faceFlag1 = rec.faceFlag2 = 0;
        const KabeEnds& w = kf.ends[i];
        if (rec.length < 0.6 && w.hasLength) {
            const KabeRec& wk = m.kabe[plan][floor][i];
            auto examine = [&](int j) {
                if (j == i || HasOpening(WallRec(r, plan, floor, j).kabeClass))
                    return false;
                const KabeEnds& k = kf.ends[j];
                if (!SlopesMatch(w.slope, k.slope) || rec.length + WallRec(r, plan, floor, j).length < 0.6)
                    return false;
                const KabeRec& jk = m.kabe[plan][floor][j];
                if (jk.menzai1 == wk.menzai1)
                    rec.faceFlag1 |= 1;
                if (jk.menzai2 == wk.menzai2)
                    rec.faceFlag2 |= 2;
                return false;
            };
            kf.ForEachAt(w.sx, w.sy, examine);
            kf.ForEachAt(w.ex, w.ey, examine);
        }
        if (IsFullOpening(firstClass[i]))
            rec.strengthDx = rec.strengthDy = rec.effectiveLength = 0.0;
    }

    // Walls with openings: the joined length along their line, the final class and the 3.0 m cap.
    std::vector<int> start, end;
    start.reserve(8);
    end.reserve(8);
    for (int i = 0; i < n; ++i) {
        const int c0 = firstClass[i];
        if (!HasOpening(c0) || IsFullOpening(c0))
            continue;
        KabeKeisanRec& rec = WallRec(r, plan, floor, i);
        const KabeEnds& w = kf.ends[i];
        double acc = rec.length;
        int closed = 0;
        if (w.hasLength) {
            // Neighbours ending at the start and neighbours starting at the end, met in wall index order.
            start.clear();
            end.clear();
            kf.ForEachAt(w.sx, w.sy, [&](int j) {
                if (j != i && kf.ends[j].ex == w.sx && kf.ends[j].ey == w.sy)
                    start.push_back(j);
                return false;
            });
            kf.ForEachAt(w.ex, w.ey, [&](int j) {
                if (j != i && kf.ends[j].sx == w.ex && kf.ends[j].sy == w.ey)
                    end.push_back(j);
                return false;
            });
            std::size_t a = 0, b = 0;
            while (a < start.size() || b < end.size()) {
                const bool fromStart = b >= end.size() || (a < start.size() && start[a] < end[b]);
                const int j = fromStart ? start[a++] : end[b++];
                const KabeKeisanRec& jr = WallRec(r, plan, floor, j);
                if (IsFullOpening(jr.kabeClass))
                    continue;
                const KabeEnds& k = kf.ends[j];
                if (!SlopesMatch(w.slope, k.slope))
                    continue;
                const int side = fromStart ? 1 : 2;
                const double lj = std::sqrt(k.dx * k.dx + k.dy * k.dy);
                if (!HasOpening(jr.kabeClass)) {
                    if (jr.length < 0.6 || jr.effectiveLength == 0.0) {
                        if (o.tanpekiJogai == 0)
                            acc += lj;
                        closed |= SumKabeChain(kf, o, r, j, acc, side, k.sx, k.sy, k.ex, k.ey, w.slope, c0, i);
                    } else {
                        closed |= 1; // a bearing wall closes the line at once
                    }
                } else {
                    acc += lj;
                    if (jr.kabeClass % 8 > c0 % 8)
                        rec.kabeClass = c0 / 8 * 8 + jr.kabeClass % 8;
                    closed |= SumKabeChain(kf, o, r, j, acc, side, k.sx, k.sy, k.ex, k.ey, w.slope, c0, i);
                }
            }
        }
        // The kind of opening stays; the class within it follows the joined length.
        int k = rec.kabeClass;
        const int interior = k / 8 * 8;
        const int kindClass = k % 8 >= 4 ? 4 : 1;
        k = interior + kindClass + (acc > 2.0 ? 2 : (acc > 1.0 ? 1 : 0));
        rec.kabeClass = k;
        if (acc <= 3.0) {
            rec.joinedLength = acc;
        } else {
            rec.joinedLength = 3.0;
            rec.strengthDx = rec.dx * 3.0 / acc;
            rec.strengthDy = rec.dy * 3.0 / acc;
            rec.effectiveLength = rec.length * 3.0 / acc;
        }
        // A hanging or waist wall counts only between columns and where a bearing wall closes its line.
        if (closed == 0 || noColumn[i])
            rec.strengthDx = rec.strengthDy = rec.effectiveLength = 0.0;
    }
}

void ClearFloorResults(int plan, StrengthResults& r) {
    for (int d = 0; d < 2; ++d)
        for (int f = 0; f < MAX_FLOORS; ++f)
            for (int v = 0; v < LOAD_VARIANTS; ++v) {
                for (auto* a :
                     {&r.qw, &r.wallAmount, &r.sumL, &r.rigidityCentre, &r.sumLMoment, &r.torsionI, &r.eccentricity,
                      &r.elasticRadius, &r.re, &r.fep, &r.qwSnow, &r.sumLSnow, &r.rigidityCentreSnow, &r.sumLMomentSnow,
                      &r.torsionISnow, &r.eccentricitySnow, &r.elasticRadiusSnow, &r.reSnow, &r.fepSnow})
                    (*a)[d][plan][f][v] = 0.0;
                r.kr[plan][f][v] = r.krSnow[plan][f][v] = 0.0;
            }
    for (int s = 0; s < QUARTER_SIDES; ++s)
        for (int f = 0; f < MAX_FLOORS; ++f)
            r.pw[s][plan][f] = r.regionWallAmount[s][plan][f] = r.pwSnow[s][plan][f] = 0.0;
}

void CalcDiagnosis(Document& doc) {
    const Model& m = doc.model;
    const Overview& o = doc.overview;
    const EditorState& e = doc.editor;
    StrengthResults& r = doc.strength;
    const int plan = e.curPlan;
    if (!OnPlan(plan))
        return;
    const int floors = StoreyCount(m, plan);
    for (int f = 0; f < floors; ++f)
        MarkKabeTanbu(m, plan, f, r);
    AddOutlineSegment(r, plan, -1, 0, 0, 0, 0);
    for (int f = 0; f < floors; ++f) {
        BuildOutline(m, plan, f, r);
        MergeOutline(m, plan, f, r);
        ClassifyKabe(m, plan, f, r);
        CalcOuterSides(m, e, plan, f, r);
        MarkHasElements(m, plan, f, r);
        CalcKabeGeometry(m, o, e, plan, f, r);
    }
    if (o.houhou == 1) {
        ClearHashiraStrength(m, plan, doc.eval);
        CalcHashiraStrength(m, o, plan, r, doc.eval);
    }
    ClearFloorResults(plan, r);

    // Every wall in its loading cases, then the floor's sums and what follows from them. Under the column method
    // the columns count first, on a floor without walls too.
    for (int f = 0; f < floors; ++f) {
        if (o.houhou == 1)
            AddHashiraSums(m, e, f, r, doc.eval);
        const int walls = UsedCount(m.kabeCount[plan][f], MAX_KABE);
        if (walls == 0)
            continue;
        KabeFloor kf;
        kf.Build(m, plan, f);
        for (int i = 0; i < walls; ++i) {
            CalcKabeCases(m, o, e, kf, i, r);
            AddKabeSums(m, o, e, f, i, r);
        }
        for (int v = 0; v < LOAD_VARIANTS; ++v)
            CalcFloorVariant(m, o, e, f, v, r, doc.eval);
        if (o.houhou == 1)
            AddHashiraPw(m, o, e, f, doc.eval, r);
        AddQuarterStrips(m, o, e, f, r);
    }
    CalcRigidityRatio(m, o, e, r);
}

DiagnosisCentre KeepDiagnosisCentre(const StrengthResults& r, int plan) {
    DiagnosisCentre c{};
    if (!OnPlan(plan))
        return c;
    for (int d = 0; d < 2; ++d)
        for (int f = 0; f < MAX_FLOORS; ++f)
            c.g[d][f] = r.centreOfMass[d][plan][f];
    return c;
}

void RecalcQrShares(const Model& m, const Overview& o, const EditorState& e, const DiagnosisCentre& centre,
                    StrengthResults& r) {
    const int plan = e.curPlan;
    if (!OnPlan(plan))
        return;
    for (int f = 0; f < StoreyCount(m, plan); ++f) {
        if (UsedCount(m.kabeCount[plan][f], MAX_KABE) == 0)
            continue; // a floor without walls has no line shares
        for (int v = 0; v < LOAD_VARIANTS; ++v)
            CalcLineQr(m, o, e, f, v, centre.g[0][f], centre.g[1][f], r);
    }
    CalcRigidityRatio(m, o, e, r);
}
