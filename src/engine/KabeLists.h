// The walls of a floor as the diagnosis walks them: normalised ends and slopes, the walls at each node and the next
// in line, the X and Y wall lists, the walk to a through column and the segments of the floor outline.
#pragma once

#include "model/ModelIndex.h"
#include "state/KabeKeisan.h"
#include "state/Model.h"

struct Overview;
struct GridState;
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
        if (!OnGrid(x) || !OnGrid(y))
            return;
        const int key = x * 256 + y;
        unsigned h = Slot(key);
        while (slots_[h].key != key) {
            if (slots_[h].key < 0)
                return;
            h = (h + 1) % SLOTS;
        }
        for (int k = slots_[h].first; k < indexCount_ && index_[k].key == key; ++k)
            if (f(index_[k].wall))
                return;
    }

private:
    struct NodeEntry {
        int key; // x * 256 + y
        int wall;
    };
    // The first entry of each node, by the node's key: open addressing in a table at least twice the entries.
    struct NodeSlot {
        int key; // −1 where empty
        int first;
    };
    static constexpr unsigned SLOTS = 2048;
    static_assert(SLOTS >= 4 * MAX_KABE);
    static unsigned Slot(int key) { return (static_cast<unsigned>(key) * 2654435761u) >> 21; }
    NodeEntry index_[2 * MAX_KABE];
    int indexCount_ = 0;
    NodeSlot slots_[SLOTS];
};

// The first wall in index order, other than skipWall, that continues the line past the node: one whose end is
// the node (walking toward the start) or whose start is the node (walking toward the end), with a matching
// slope. accept() may pass over a wall before the slope is looked at. Returns -1 when none continues.
template <class Accept>
int NextInLine(const KabeFloor& kf, int skipWall, int end, int x, int y, double slope, Accept&& accept) {
    int next = -1;
    kf.ForEachAt(x, y, [&](int i) {
        if (i == skipWall || !accept(i))
            return false;
        const KabeEnds& k = kf.ends[i];
        const bool joins = end == 1 ? (k.ex == x && k.ey == y) : (k.sx == x && k.sy == y);
        if (!joins || !SlopesMatch(slope, k.slope))
            return false;
        next = i;
        return true;
    });
    return next;
}

// Sorts the walls of every floor of the plan on screen that has walls into the X and Y lists.
void BuildKabeLists(const Model& m, int plan, StrengthResults& r);

// Follows the line of walls that continue past one end (1 the start, toward smaller X; 2 the end) of the wall
// skipWall, whose normalised ends and slope are given. Returns 1 when a through column stands at an end met.
int TraceKabeToHashira(const KabeFloor& kf, const GridState& grid, int skipWall, int end, int x1, int y1, int x2,
                       int y2, double slope);

// Appends a segment to the outline of a floor of plan; a full outline drops it. A negative floor clears the
// outline of every plan and floor.
void AddOutlineSegment(StrengthResults& r, int plan, int floor, int x1, int y1, int x2, int y2);
