// Text input: room names, notes and the orientation mark placed in the box of two grid points, the change dialog's
// preset texts, and the clearing of a floor's texts.
#pragma once

#include <string_view>

struct Document;
class DialogPort;
class MainWindowPort;
class Prompter;

// A text whose box is spanned by (x1, y1) and (x2, y2) on curPlan/curFloor (either diagonal, either order) is
// deleted and its text becomes mojiName, ready to be placed elsewhere. Otherwise the change dialog opens with
// mojiName and, on OK, a text with what it confirmed is added; an orientation mark ("*…") is refused with a message
// when the floor has one, or when the first and second floors would show different marks. 1 when the model changed
// or the dialog was cancelled, 0 when refused or the floor holds MAX_MOJI.
int InputMoji(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2);

// この階の文字を全消去: after the user confirms, every text of curPlan/curFloor goes in one undo step, and the house
// counts as changed when there were texts. True when the user confirmed.
bool ClearFloorMoji(Document& doc, MainWindowPort& port, Prompter& prompter);

// The preset texts of the change dialog's list, in order; the first is the empty text.
inline constexpr int MOJI_PRESET_COUNT = 41;
extern const std::u16string_view MOJI_PRESETS[MOJI_PRESET_COUNT];

// The longest text the text dialogs let the user type.
inline constexpr int MOJI_TYPED_LENGTH = 39;
