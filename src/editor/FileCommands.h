// The file commands of the main window as the user meets them: 新規作成, 開く, 保存 (and 名前を付けて保存), 上書 and
// the question on closing. They decide what to ask and what to write; the window only shows what they leave behind.
#pragma once

#include <string>

struct Document;
struct EditorState;
class DialogPort;
class MainWindowPort;

// 新規作成: a modified house is discarded only when the user answers はい; then the reset of a new house (untitled,
// no mode, empty undo ring). Returns 1 when the house was reset, 0 when the user kept it.
int FileNew(Document& doc, MainWindowPort& port, DialogPort& dialogs);

enum class OpenOutcome {
    Kept,      // the user kept the modified house: the command ends at once
    Cancelled, // the open dialog was cancelled: the house is as it was
    Refused,   // the chosen file was refused and said so: the command ends, the house is as it was
    Read,      // the chosen file is the house now
};

// 開く: a modified house is discarded only on はい; then no input mode (the tool dialogs hide), the open dialog and
// the read of the chosen file (OpenHouse). After Cancelled and Read alike the window brings the view in line; after
// Kept and Refused nothing more runs, so a refused file cannot move or change the open house.
OpenOutcome FileOpen(Document& doc, MainWindowPort& port, DialogPort& dialogs);

enum class SaveOutcome {
    NotSaved, // the dialog was cancelled, or an untitled house cannot be overwritten: nothing was written
    Failed,   // the write failed and said so; modified is as it was
    Saved,
};

// 保存, 名前を付けて保存 and the 保存 button: always the save dialog, with the current name filled in (none while
// untitled), then SaveHouse.
SaveOutcome FileSave(Document& doc, MainWindowPort& port, DialogPort& dialogs);

// 上書: an untitled house is refused with its message; otherwise the house is saved under OverwritePath of its path
// and the message on the overwrite follows a successful save.
SaveOutcome FileOverwrite(Document& doc, MainWindowPort& port, DialogPort& dialogs);

// The question on closing a modified house: いいえ closes without saving, キャンセル keeps the window, はい shows the
// save dialog and closes only when the house was saved. An unmodified house closes without a question. Returns
// true when the window may close.
bool FileClose(Document& doc, MainWindowPort& port, DialogPort& dialogs);

// Whether the house has no file yet (its path is 無題).
bool IsUntitled(const EditorState& e);

// The name an overwrite writes: the path with its extension replaced by ".kzm" unless it is exactly ".kzm", so a
// house read from a .kz3 file is written beside it.
std::string OverwritePath(const std::string& filePath);
