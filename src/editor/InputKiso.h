// Foundation input: a segment between two grid points of the ground floor, added with the class of the next
// segment, or deleted when it is drawn again.
#pragma once

struct Document;
class MainWindowPort;
class Prompter;

// The segment (x1, y1)–(x2, y2) in click order on curPlan/curFloor: deleted when it exists in either direction,
// whatever its class; else appended with kisoShurui. Refused with a message on any floor but the first, silently
// when the points coincide or the floor holds MAX_KISO. 1 when the model changed.
int InputKiso(Document& doc, MainWindowPort& port, Prompter& prompter, int x1, int y1, int x2, int y2);

// The radio of the foundation tool dialog that shows kisoShurui: 0 基礎Ⅰ, 1 基礎Ⅱ, 2 基礎Ⅲ (any other class).
int KisoRadioOf(int kisoShurui);
