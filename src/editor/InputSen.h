// Free-line input: an auxiliary line between two grid points with the type, colour and end offsets of the next
// line, deleted when drawn again; and the settings the free-line dialogs change.
#pragma once

#include <string>
#include <string_view>

struct Document;
class DialogPort;
class MainWindowPort;

// The line (x1, y1)–(x2, y2) in click order on curPlan/curFloor: deleted when it exists in either direction,
// whatever its type, colour and offsets. Otherwise, with senOffsetOn the offset dialog asks the offsets first; an
// offset beyond one metre either way is confirmed by a question; the line is stored with senOffset, senShurui and
// senColor, and the offsets are cleared unless senOffsetKeep. 1 when the model changed or the offset dialog was
// cancelled, 0 when refused (coinciding points, a full floor, the question answered No).
int InputSen(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2);

// The type combo of the free-line dialog lists 細線, 中線, 太線, 点線, 鎖線, １点鎖線, ２点鎖線: the SenKind of an
// item.
int SenKindOfItem(int item);
// The item that shows a SenKind (細線 for a type the list lacks).
int SenItemOfKind(int kind);

// The offset dialog's combos Cox1, Coy1, Cox2, Coy2 (combo 0..3): the value typed into one stored in offset. The user
// enters Y offsets upward; the line keeps them in sheet orientation, so they are negated.
void SetSenOffsetFromCombo(double (&offset)[4], int combo, std::string_view text);
// The text a combo shows for the stored offsets ("%7.3f", Y upward).
std::string SenOffsetComboText(const double (&offset)[4], int combo);

// The items of the offset combos, in order.
inline constexpr const char* SEN_OFFSET_ITEMS[] = {"0.754",  "0.607",  "0.455",  "0.303",  "0.156", "0",
                                                   "-0.156", "-0.303", "-0.455", "-0.607", "-0.754"};
