// The walls of a floor as the diagnosis walks them: normalised ends and slopes, the X and Y wall lists, the walks
// along lines of collinear walls (to a through column, and the joined length of walls with openings) and the
// segments of the floor outline.
#pragma once

#include "engine/KabeKeisan.h"
#include "model/Model.h"
#include "model/ModelIndex.h"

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

// Sorts the walls of every floor of the plan on screen that has walls into the X and Y lists.
void BuildKabeLists(const Model& m, const EditorState& e, StrengthResults& r);

// Follows the line of walls that continue past one end (1 the start, toward smaller X; 2 the end) of the wall
// skipWall, whose normalised ends and slope are given. Returns 1 when a through column stands at an end met.
int TraceKabeToHashira(const KabeFloor& kf, const EditorState& e, int skipWall, int end, int x1, int y1, int x2, int y2,
                       double slope);

// The joined length of every wall of the floor with openings that are not full: from its own length, along the
// line past both ends, adding walls with openings (and short or strengthless solid walls while tanpekiJogai is 0)
// until a solid wall of 0.6 m or more with effective length closes the line. Then its opening kind, that of the last
// wall met whose class is above its own, its class within the kind from the joined length, the 3.0 m cap on its
// strength, and no strength without a closed line or without end columns (noColumn). firstClass holds each wall's
// class before the pass; the pass rewrites the classes in wall order, and a wall reads the classes of the walls it
// meets as they stand at its turn.
void JoinOpeningWalls(const KabeFloor& kf, const Overview& o, const int* firstClass, const unsigned char* noColumn,
                      StrengthResults& r);

// Appends a segment to the outline of a floor of plan; a full outline drops it. A negative floor clears the
// outline of every plan and floor.
void AddOutlineSegment(StrengthResults& r, int plan, int floor, int x1, int y1, int x2, int y2);
