// The file commands: the questions before a house is discarded or closed, the untitled check and the overwrite name.
#include "editor/FileCommands.h"

#include <filesystem>

#include "editor/HouseFile.h"
#include "model/Reset.h"
#include "platform/DialogPort.h"
#include "platform/MainWindowPort.h"
#include "platform/Prompter.h"
#include "state/Document.h"

namespace {

// In both discard questions はい means throw the house away and いいえ means keep it; MayDiscard reads
// only whether the answer is Yes.
const char* const DISCARD_FOR_NEW_TEXT =
    "現在の編集データは破棄されます。\n\n破棄して新規作成する。　　　　　　　はい\n\n"
    "保存するので新規作成を中止する　　　いいえ";
const char* const DISCARD_FOR_NEW_CAPTION = "終了";
const char* const DISCARD_FOR_OPEN_TEXT = "別のデータを読み込むと現在の編集データは破棄されます。\n\n"
                                          "破棄して読み込む　　　　　　　　　　はい\n\n"
                                          "保存するので読み込みを中止する　　　いいえ";
const char* const DISCARD_FOR_OPEN_CAPTION = "読込";
const char* const UNTITLED_TEXT = "「名前を付けて保存」でファイル名を付けて下さい。";
const char* const UNTITLED_CAPTION = "ファイル名がありません";
const char* const OVERWRITTEN_TEXT =
    "同名のファイル名で保存しました。\n\n元のファイルはＢＡＫファイルにリネームしました。";
const char* const OVERWRITTEN_CAPTION = "上書き保存";
const char* const CLOSE_TEXT = "保存してから終了しますか？\n\n保存して終了　　　はい\n\n保存しないで終了　いいえ\n\n"
                               "終了しない　　　　キャンセル";
const char* const CLOSE_CAPTION = "終了";

// Whether a modified house may be thrown away: only on はい. An unmodified one may always.
bool MayDiscard(const EditorState& e, Prompter& prompter, const char* text, const char* caption) {
    // Only a modified value of exactly 1 asks; short-circuiting means the prompter is never shown
    // for an unmodified house.
    return e.modified != 1 ||
           prompter.Ask(text, caption, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

// The save dialog with the current name, then the save to the chosen path.
SaveOutcome SaveThroughDialog(Document& doc, MainWindowPort& port, DialogPort& dialogs) {
    // An untitled house fills in an empty name, so the dialog shows no placeholder path.
    const std::string path = dialogs.ChooseSavePath(IsUntitled(doc.editor) ? std::string() : doc.editor.filePath);
    // An empty path is the cancelled dialog: nothing is written and modified is untouched.
    if (path.empty())
        return SaveOutcome::NotSaved;
    // A false SaveHouse becomes Failed, which FileClose treats like a cancel and keeps the window
    // open.
    return SaveHouse(doc, port, dialogs.Questions(), path) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

} // namespace

bool IsUntitled(const EditorState& e) {
    // The path is compared with UNTITLED exactly; any other text counts as a file name.
    return e.filePath == UNTITLED;
}

std::string OverwritePath(const std::string& filePath) {
    std::filesystem::path p(filePath);
    // The comparison is case-sensitive, so "a/house.KZM" and "a/house.kz3" both become
    // "a/house.kzm", and a path without an extension gets ".kzm" appended.
    if (p.extension() != ".kzm")
        p.replace_extension(".kzm");
    return p.string();
}

int FileNew(Document& doc, MainWindowPort& port, DialogPort& dialogs) {
    if (!MayDiscard(doc.editor, dialogs.Questions(), DISCARD_FOR_NEW_TEXT, DISCARD_FOR_NEW_CAPTION))
        return 0;
    // The reset runs only after the question passes, so いいえ leaves the house and its undo ring
    // untouched.
    ResetModel(doc, port, RESET_NEW);
    return 1;
}

OpenOutcome FileOpen(Document& doc, MainWindowPort& port, DialogPort& dialogs) {
    if (!MayDiscard(doc.editor, dialogs.Questions(), DISCARD_FOR_OPEN_TEXT, DISCARD_FOR_OPEN_CAPTION))
        return OpenOutcome::Kept;
    // The input mode is dropped before the open dialog, so even a Cancelled open leaves no mode
    // active.
    doc.editor.inputMode = MODE_NONE;
    port.ShowToolDialog();
    const std::string path = dialogs.ChooseOpenPath();
    if (path.empty())
        return OpenOutcome::Cancelled;
    // A false OpenHouse becomes Refused.
    return OpenHouse(doc, port, dialogs.Questions(), path) ? OpenOutcome::Read : OpenOutcome::Refused;
}

SaveOutcome FileSave(Document& doc, MainWindowPort& port, DialogPort& dialogs) {
    // FileSave always goes through the dialog, even when the house already has a name.
    return SaveThroughDialog(doc, port, dialogs);
}

SaveOutcome FileOverwrite(Document& doc, MainWindowPort& port, DialogPort& dialogs) {
    Prompter& prompter = dialogs.Questions();
    // The untitled check comes first, so nothing is written and no overwrite path is built for a
    // house with no file.
    if (IsUntitled(doc.editor)) {
        prompter.Ask(UNTITLED_TEXT, UNTITLED_CAPTION, PromptIcon::Information, PromptButtons::Ok);
        return SaveOutcome::NotSaved;
    }
    // The write goes to OverwritePath, which can differ from filePath when the house came from a
    // file with another extension.
    if (!SaveHouse(doc, port, prompter, OverwritePath(doc.editor.filePath)))
        return SaveOutcome::Failed;
    // The overwrite message is shown only after SaveHouse succeeds; a failure returns before it.
    prompter.Ask(OVERWRITTEN_TEXT, OVERWRITTEN_CAPTION, PromptIcon::Information, PromptButtons::Ok);
    return SaveOutcome::Saved;
}

bool FileClose(Document& doc, MainWindowPort& port, DialogPort& dialogs) {
    // A modified value other than 1 closes at once without a question.
    if (doc.editor.modified != 1)
        return true;
    switch (dialogs.Questions().Ask(CLOSE_TEXT, CLOSE_CAPTION, PromptIcon::Question, PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        // A cancelled dialog or a failed save keeps the window open: the house is not lost.
        return SaveThroughDialog(doc, port, dialogs) == SaveOutcome::Saved;
    case PromptAnswer::Cancel:
        return false;
    // いいえ, and any answer other than Yes or Cancel, closes without saving.
    default:
        return true;
    }
}
