// Display scale.
#include "editor/Scale.h"

#include "platform/Number.h"
#include "state/EditorState.h"

// The scale is kept only when the leading integer lies in 30..200, so an empty or out-of-range
// text leaves both fields as they were.
bool SetScaleFromText(EditorState& e, std::string_view text) {
    const long long n = ParseTypedInt(text);
    if (n < 30 || n > 200)
        return false;
    e.scaleDenom = static_cast<int>(n);
    // The division is integer division done before the conversion: n = 30 gives 133 pixels per
    // metre and n = 150 gives 26.
    e.pixPerMetre = static_cast<double>(4000 / e.scaleDenom);
    return true;
}

int RescaleScroll(int position, int newRange, int oldRange) {
    if (oldRange <= 0)
        return 0;
    // The product is taken in long long so that range times position cannot overflow int before
    // the division.
    return static_cast<int>(static_cast<long long>(newRange) * position / oldRange);
}
