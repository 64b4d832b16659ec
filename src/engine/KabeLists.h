// The walls of a floor as the diagnosis walks them: normalised ends and slopes, the X and Y wall lists, the walks
// along lines of collinear walls (to a through column, and the joined length of walls with openings) and the
// segments of the floor outline.
#pragma once

#include "engine/KabeKeisan.h"
#include "model/Model.h"

struct Model;
struct Overview;
struct EditorState;
struct StrengthResults;

// Whether a wall of this class has an opening (anything but a solid wall, outer or inner).
inline bool HasOpening(int kabeClass) {
    return kabeClass != KABE_CLASS_MUKAIKOU && kabeClass != KABE_CLASS_NAIHEKI + KABE_CLASS_MUKAIKOU;
}
// Whether a wall of this class is open over its whole length.
inline bool IsFullOpening(int kabeClass) {
    return kabeClass == KABE_CLASS_ZENKAIKOU || kabeClass == KABE_CLASS_NAIHEKI + KABE_CLASS_ZENKAIKOU;
}

// A wall with its start at the end of smaller X index (smaller Y index on a tie); dx, dy in metres from start to
// end; slope dy / dx, or 999999.0 along Y.
struct KabeEnds {
    int sx, sy, ex, ey;
    double dx, dy;
    double slope;
    bool onGrid;    // both ends on the grid; a wall off the grid has no geometry at all
    bool hasLength; // on the grid and its ends on different nodes
};

constexpr double SLOPE_ALONG_Y = 999999.0;

KabeEnds NormaliseKabe(const Model& m, int x1, int y1, int x2, int y2);

// Whether slope b continues reference slope a: both 0, or their ratio within 1 %.
bool SlopesMatch(double a, double b);

// The walls of one floor of the plan on screen with an index from grid node to the walls that end there, in wall
// index order, so that a walk finds "the first wall in index order that continues" without scanning every wall.
// Walls without length are left out of the index: no walk steps onto them, so every walk moves on along its line.
class KabeFloor {
public:
    void Build(const Model& m, int plan, int floor);

    int plan = 0, floor = 0;
    int count = 0;
    KabeEnds ends[MAX_KABE];

    // Calls f(wall) for every wall with length that has an end at node (x, y), in wall index order; stops when f
    // returns true.
    template <class F> void ForEachAt(int x, int y, F&& f) const {
        const int key = x * 256 + y;
        int lo = 0, hi = indexCount_;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (index_[mid].key < key)
                lo = mid + 1;
            else
                hi = mid;
        }
        for (int k = lo; k < indexCount_ && index_[k].key == key; ++k)
            if (f(index_[k].wall))
                return;
    }

private:
    struct NodeEntry {
        int key; // x * 256 + y
        int wall;
    };
    NodeEntry index_[2 * MAX_KABE];
    int indexCount_ = 0;
};

// Sorts the walls of every floor of the plan on screen that has walls into the X and Y lists.
void BuildKabeLists(const Model& m, const EditorState& e, StrengthResults& r);

// Follows the line of walls that continue past one end (1 the start, toward smaller X; 2 the end) of the wall
// skipWall, whose normalised ends and slope are given. Returns 1 when a through column stands at an end met.
int TraceKabeToHashira(const KabeFloor& kf, const EditorState& e, int skipWall, int end, int x1, int y1, int x2, int y2,
                       double slope);

// The walks along lines of walls, prepared once per floor before the joined lengths. From every wall a walk steps,
// past each end, to the first wall in index order that continues the line there with the wall's own slope and is
// not a full opening. Those steps are laid out once as runs: the walk from a wall reads its run onward (and where it
// reaches a wall laid out in an earlier run, that run on), instead of searching every node it passes. Valid while no
// wall becomes or stops being a full opening, which the joined lengths never change. Also what a walk reads of a wall
// that the joined lengths never change: its length, and for a solid wall whether it closes the line (0.6 m or more with
// effective length).
class KabeChainSteps {
public:
    void Build(const KabeFloor& kf, const StrengthResults& r);

    enum Kind : unsigned char { OPENING, SOLID, SOLID_CLOSING };
    // Calls f(wall) for the walls met past one end (1 the start, 2 the end) from wall from on, from included, in
    // the order of the walk, while f returns true, for at most steps walls.
    template <class F> void Walk(int from, int end, int steps, F&& f) const {
        const int side = end == 1 ? 0 : 1;
        for (int at = from < 0 ? -1 : start_[side][from]; at >= 0 && steps > 0;) {
            const int e = runs_[side][at];
            if (e == RUN_END)
                return;
            if (e < RUN_END) { // joins the run of another line
                at = RUN_END - 1 - e;
                continue;
            }
            if (!f(e))
                return;
            --steps;
            ++at;
        }
    }

    double length[MAX_KABE];
    Kind kind[MAX_KABE];

private:
    static constexpr int RUN_END = -1; // below it: RUN_END − 1 − the place the walk goes on from
    int start_[2][MAX_KABE];           // place of each wall's first step in runs_
    int runs_[2][2 * MAX_KABE];        // each wall once, and one end or join per run
};

// Follows the line past one end of skipWall and adds the lengths of the walls with openings to acc (and those of
// short or strengthless solid walls while tanpekiJogai is 0). Raises the class of startWall to an opening kind met
// above kabeClass. Returns 1 when a solid wall of 0.6 m or more with effective length closes the line, else 0.
// The first step compares with slope, every later one with the slope of the wall it leaves.
int SumKabeChain(const KabeFloor& kf, const KabeChainSteps& steps, const Overview& o, StrengthResults& r, int skipWall,
                 double& acc, int end, int x1, int y1, int x2, int y2, double slope, int kabeClass, int startWall);

// Appends a segment to the outline of a floor of plan; a full outline drops it. A negative floor clears the
// outline of every plan and floor.
void AddOutlineSegment(StrengthResults& r, int plan, int floor, int x1, int y1, int x2, int y2);
