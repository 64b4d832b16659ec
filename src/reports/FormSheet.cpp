// The cell of a paper form's frame lines around a text.
#include "reports/FormSheet.h"

#include <algorithm>

CellRoomMM FormSheet::FrameRoom(double x, double y, Limits limits) const {
    // A text's cells reach down by the font's height; a rule that touches its row by no more than this is a rule
    // beside the row, not through it.
    constexpr double TOUCH_MM = 0.3;
    // Texts keep this much room from a rule on their right.
    constexpr double GAP_MM = 0.5;
    const double bottomOfText = y + c_.font().height / scale_;
    CellRoomMM room{limits.right, limits.top, limits.bottom};
    double rule = std::numeric_limits<double>::infinity();
    for (const Rule& r : rules_) {
        if (r.x1 == r.x2) { // across the row, right of the text's start
            const double top = std::min(r.y1, r.y2), bottom = std::max(r.y1, r.y2);
            if (r.x1 > x && top < bottomOfText - TOUCH_MM && bottom > y + TOUCH_MM)
                rule = std::min(rule, r.x1);
        } else if (r.y1 == r.y2 && std::min(r.x1, r.x2) <= x && std::max(r.x1, r.x2) > x) {
            if (r.y1 <= y + TOUCH_MM)
                room.top = std::max(room.top, r.y1);
            else if (r.y1 >= bottomOfText - TOUCH_MM)
                room.bottom = std::min(room.bottom, r.y1);
        }
    }
    room.right = std::min(room.right, rule - GAP_MM);
    // Without a rule or a limit above or below, the room is the text's own row.
    if (room.top == -std::numeric_limits<double>::infinity())
        room.top = y;
    if (room.bottom == std::numeric_limits<double>::infinity())
        room.bottom = bottomOfText;
    return room;
}
