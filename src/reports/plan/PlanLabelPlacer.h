// Where a text's cells lie on a report plan however it is turned, and the placer that gives every label of the plan
// a spot where it hides no other label and none of the drawing it must leave visible.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "plan/KabeFrame.h"
#include "platform/Canvas.h"

// A rectangle, turned or not: its first corner, the unit directions of its two sides and their lengths.
struct TurnedBox {
    Vec corner;
    Vec along, down;
    double length, height;
};

// An upright rectangle in device units.
struct BoxBounds {
    double left, top, right, bottom;
};

// The cells of text drawn at at in font f: along the writing direction from the origin, the cell height below it
// (turned with the escapement, counter-clockwise); a vertical font writes a column down and left of the origin.
TurnedBox TextCellBox(const Font& f, Point at, std::u16string_view text);
// An upright rectangle as a box.
TurnedBox UprightBox(double left, double top, double right, double bottom);
// The box grown by margin on every side.
TurnedBox Grown(const TurnedBox& b, double margin);
BoxBounds BoundsOf(const TurnedBox& b);
// True when the insides of the two boxes share a point; boxes that only touch do not.
bool Overlap(const TurnedBox& a, const TurnedBox& b);

// Labels are placed one after another: each takes the first of its candidate spots that lies inside the area and
// meets neither a label placed before nor anything blocked, else the first that meets no label, over the drawing. A
// candidate is one or more boxes that move together (a label and the line beneath it).
class PlanLabelPlacer {
public:
    // Labels keep labelGap device units from each other, so that two never read as one, and one unit from what is
    // blocked.
    explicit PlanLabelPlacer(BoxBounds area = {0, 0, 0, 0}, double labelGap = 1.0)
        : area_(area), labelGap_(labelGap), blocked_(area), placed_(area) {}

    // Something the labels must leave visible: a column, a wall's band, a user's text.
    void Block(const TurnedBox& b);
    // A label that is drawn where it is, which later labels avoid.
    void Keep(const TurnedBox& b);
    // The index of the spot taken; when every candidate meets a label, the first one, whose boxes are kept all the
    // same (the label is drawn where it was meant to be). An empty list takes nothing and returns -1; a list of
    // candidates without boxes takes nothing and returns 0.
    int Place(const std::vector<std::vector<TurnedBox>>& candidates);
    // The same with count candidates made on demand, in order: candidate(i, boxes) fills the empty boxes of candidate
    // i, or returns false to pass it over.
    int Place(int count, const std::function<bool(int, std::vector<TurnedBox>&)>& candidate);

    const std::vector<TurnedBox>& labels() const { return labels_; }

private:
    // Boxes filed by the cells of a grid over the area that their bounds cover (those outside it by the edge cells),
    // so that a candidate is tested only against the boxes near it.
    class Index {
    public:
        explicit Index(const BoxBounds& area);
        void Add(const TurnedBox& b);
        // Whether b, grown by gap, overlaps a box filed.
        bool Meets(const TurnedBox& b, double gap) const;
        bool Empty() const { return entries_.empty(); }

    private:
        struct Entry {
            TurnedBox box;
            BoxBounds bounds;
        };
        static constexpr int CELLS = 32; // a side
        int CellX(double x) const;
        int CellY(double y) const;
        BoxBounds area_;
        std::vector<Entry> entries_;
        std::vector<std::vector<int>> cells_;
        mutable std::vector<unsigned> seen_;
        mutable unsigned stamp_ = 0;
    };
    bool Inside(const TurnedBox& b) const;

    BoxBounds area_;
    double labelGap_;
    Index blocked_, placed_;
    std::vector<TurnedBox> labels_;
};
