/*
 * Tests the file commands for new, open, save, overwrite and close. A recording main-window port,
 * a scripted prompter that answers message boxes, and a scripted dialog port that returns chosen
 * paths and records the dialogs it shows stand in for the user. SetUp makes a fresh temporary
 * directory and TearDown removes it, so files a test writes never reach the next test. Answers and
 * chosen paths are queued before the command that consumes them; Modify gives the house unsaved
 * changes so that the commands must ask first.
 */
#include "editor/FileCommands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TestHouse.h"
#include "platform/DialogPort.h"

namespace {

namespace fs = std::filesystem;

// A house file from the test data that FileOpen reads successfully.
const char* const HOUSE = YOTA_TEST_DATA "/house-walls.kzm";

class FileCommandsTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    ScriptedPrompter prompter;
    // Members are built in declaration order, so dialogs and doc must stay below the prompter and
    // port they are built from.
    ScriptedDialogPort dialogs{prompter};
    std::unique_ptr<Document> doc = StartedDocument(port);
    fs::path dir;

    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, which is why it gets the string's writable buffer;
        // a null result stops the test before dir is used.
        std::string tmpl = (fs::temp_directory_path() / "yota-commands-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    // remove_all deletes the directory together with every house, backup and junk file the test
    // wrote there.
    void TearDown() override { fs::remove_all(dir); }

    // A house with one wall and unsaved changes.
    void Modify() {
        // walls() counts plan 0, floor 0, so after this call it reads 1.
        Add(*doc, 0, 0, Wall(99, 99, 101, 99));
        // The flag is set directly so the commands treat the house as unsaved.
        doc->editor.modified = 1;
    }
    int walls() const { return doc->model.kabeCount[0][0]; }
};

// 新規作成 and 開く throw a modified house away only on はい; an unmodified one goes without a question.
TEST_F(FileCommandsTest, NewAndOpenDiscardAModifiedHouseOnlyOnYes) {
    struct Case {
        const char* name;
        bool modified;
        PromptAnswer answer;
        bool asked, goesOn;
    } cases[] = {
        {"unmodified", false, PromptAnswer::No, false, true},
        {"modified, はい", true, PromptAnswer::Yes, true, true},
        {"modified, いいえ", true, PromptAnswer::No, true, false},
    };
    for (const Case& c : cases) {
        for (const bool open : {false, true}) {
            // Each run gets its own prompter with a single scripted answer and a fresh document,
            // so the count of questions asked starts at zero.
            ScriptedPrompter questions({c.answer});
            ScriptedDialogPort chooser(questions);
            doc = StartedDocument(port);
            if (c.modified)
                Modify();
            doc->editor.inputMode = MODE_KABE;
            const int before = walls();
            bool wentOn;
            // Any outcome other than Kept counts as going on, because once the house is given up
            // the open dialog appears whatever it returns.
            if (open)
                wentOn = FileOpen(*doc, port, chooser) != OpenOutcome::Kept;
            else
                wentOn = FileNew(*doc, port, chooser) == 1;
            const std::string name = std::string(c.name) + (open ? " (開く)" : " (新規作成)");
            EXPECT_EQ(wentOn, c.goesOn) << name;
            ASSERT_EQ(questions.asked().size(), c.asked ? 1u : 0u) << name;
            if (c.asked) {
                EXPECT_EQ(questions.asked()[0].caption, open ? "読込" : "終了") << name;
                EXPECT_EQ(questions.asked()[0].buttons, PromptButtons::YesNo) << name;
            }
            // Kept means untouched: the changes, the flag and the mode stay, and no open dialog appears.
            EXPECT_EQ(chooser.openDialogs(), open && c.goesOn ? 1 : 0) << name;
            // Going on resets the input mode for both commands; a kept house stays in wall mode.
            EXPECT_EQ(doc->editor.inputMode, c.goesOn ? MODE_NONE : MODE_KABE) << name;
            if (!c.goesOn) {
                EXPECT_EQ(walls(), before) << name;
                EXPECT_EQ(doc->editor.modified, 1) << name;
            } else if (!open) {
                EXPECT_EQ(walls(), 0) << name;
                EXPECT_EQ(doc->editor.filePath, "無題") << name;
            }
        }
    }
}

TEST_F(FileCommandsTest, OpenReadsTheChosenFileAndACancelledDialogKeepsTheHouse) {
    Modify();
    // The counter is read before the call so that an increase of one shows the tool dialogs were
    // hidden even though the open dialog was then cancelled.
    const int toolDialogs = port.toolDialogCalls;
    prompter.Answer(PromptAnswer::Yes);
    EXPECT_EQ(FileOpen(*doc, port, dialogs), OpenOutcome::Cancelled);
    EXPECT_EQ(port.toolDialogCalls, toolDialogs + 1); // the tool dialogs hid all the same
    EXPECT_EQ(walls(), 1);
    EXPECT_EQ(doc->editor.filePath, "無題");

    // The house is still modified after the cancelled open, so the discard question comes again
    // and needs another はい.
    prompter.Answer(PromptAnswer::Yes);
    dialogs.Choose(HOUSE);
    EXPECT_EQ(FileOpen(*doc, port, dialogs), OpenOutcome::Read);
    EXPECT_EQ(doc->editor.filePath, HOUSE);
    EXPECT_EQ(doc->editor.modified, 0);
    EXPECT_EQ(port.caption, std::string("ヨタリム [") + HOUSE + "]");

    // After HOUSE is read, modified is 0, so this open asks nothing before the dialog and only the
    // read error is shown.
    const fs::path junk = dir / "junk.kzm";
    std::ofstream(junk) << "not a house";
    dialogs.Choose(junk.string());
    EXPECT_EQ(FileOpen(*doc, port, dialogs), OpenOutcome::Refused);
    EXPECT_EQ(prompter.asked().back().caption, "読み込みエラー");
    EXPECT_EQ(doc->editor.filePath, HOUSE);
}

// The save dialog shows the current name, none while untitled; 上書 writes without a dialog.
TEST_F(FileCommandsTest, SaveShowsTheCurrentNameAndOverwriteKeepsIt) {
    Modify();
    // No path is queued yet, so the save dialog returns cancelled.
    EXPECT_EQ(FileSave(*doc, port, dialogs), SaveOutcome::NotSaved); // cancelled
    EXPECT_EQ(doc->editor.modified, 1);
    EXPECT_EQ(FileOverwrite(*doc, port, dialogs), SaveOutcome::NotSaved); // untitled
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].text, "「名前を付けて保存」でファイル名を付けて下さい。");
    EXPECT_EQ(prompter.asked()[0].caption, "ファイル名がありません");
    EXPECT_TRUE(fs::is_empty(dir));

    const fs::path house = dir / "house.kzm";
    dialogs.Choose(house.string());
    EXPECT_EQ(FileSave(*doc, port, dialogs), SaveOutcome::Saved);
    EXPECT_EQ(doc->editor.modified, 0);
    EXPECT_EQ(doc->editor.filePath, house.string());
    dialogs.Choose(house.string());
    EXPECT_EQ(FileSave(*doc, port, dialogs), SaveOutcome::Saved);
    // The dialog showed an empty name for both untitled saves and the file's path once it had one.
    EXPECT_EQ(dialogs.saveDialogs(), (std::vector<std::string>{"", "", house.string()}));

    doc->editor.modified = 1;
    EXPECT_EQ(FileOverwrite(*doc, port, dialogs), SaveOutcome::Saved);
    EXPECT_EQ(doc->editor.modified, 0);
    EXPECT_EQ(prompter.asked().back().caption, "上書き保存");
    EXPECT_EQ(prompter.asked().back().text,
              "同名のファイル名で保存しました。\n\n元のファイルはＢＡＫファイルにリネームしました。");
    // Overwrite showed no save dialog, so the count stays at three.
    EXPECT_EQ(dialogs.saveDialogs().size(), 3u);
    // The earlier house.kzm was renamed to the same stem with a .BAK extension before the new file
    // was written.
    EXPECT_TRUE(fs::exists(dir / "house.BAK"));
}

// A house read from a .kz3 file is overwritten as .kzm beside it; the .kz3 file stays as it was.
TEST_F(FileCommandsTest, OverwriteOfAPreviousFormatHouseWritesKzmBesideIt) {
    const fs::path old = dir / "house.kz3";
    // Three bytes are written, so a file size of 3 afterwards proves the .kz3 file was left as it
    // was.
    std::ofstream(old) << "zka";
    doc->editor.filePath = old.string();
    doc->editor.modified = 1;
    EXPECT_EQ(FileOverwrite(*doc, port, dialogs), SaveOutcome::Saved);
    EXPECT_EQ(doc->editor.filePath, (dir / "house.kzm").string());
    EXPECT_TRUE(fs::exists(dir / "house.kzm"));
    EXPECT_EQ(fs::file_size(old), 3u);
    // No backup is made because no house.kzm existed beforehand.
    EXPECT_FALSE(fs::exists(dir / "house.BAK"));
}

// A save that fails says so, keeps modified and does not claim the overwrite.
TEST_F(FileCommandsTest, AFailedOverwriteKeepsTheHouseModified) {
    // The folder gone does not exist, so the write must fail.
    doc->editor.filePath = (dir / "gone" / "house.kzm").string();
    doc->editor.modified = 1;
    EXPECT_EQ(FileOverwrite(*doc, port, dialogs), SaveOutcome::Failed);
    EXPECT_EQ(doc->editor.modified, 1);
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].caption, "保存エラー");
}

TEST(OverwritePath, ReplacesEveryExtensionButExactlyKzm) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/h/house.kzm", "/h/house.kzm"}, {"/h/house.kz3", "/h/house.kzm"},
        {"/h/house.KZM", "/h/house.kzm"}, // the rule compares the extension as written
        {"/h/house", "/h/house.kzm"},     {"/h/my.house.kz3", "/h/my.house.kzm"},
        {"/h.d/house", "/h.d/house.kzm"}, // a dot in the folder is no extension
    };
    for (const auto& c : cases)
        EXPECT_EQ(OverwritePath(c.path), c.expected) << c.path;
}

// Closing: only a modified house asks; はい always shows the save dialog and closes only on a good save.
TEST_F(FileCommandsTest, CloseAsksForAModifiedHouseAndClosesOnlyWhenItIsSafe) {
    const fs::path house = dir / "house.kzm";
    struct Case {
        const char* name;
        bool modified;
        PromptAnswer answer;
        // An empty chosen path makes the save dialog return cancelled.
        std::string chosen; // the save dialog's answer; empty: cancelled
        bool closes;
        bool saveDialog;
    } cases[] = {
        {"unmodified", false, PromptAnswer::Cancel, "", true, false},
        {"いいえ", true, PromptAnswer::No, "", true, false},
        {"キャンセル", true, PromptAnswer::Cancel, "", false, false},
        {"はい, dialog cancelled", true, PromptAnswer::Yes, "", false, true},
        {"はい, save failed", true, PromptAnswer::Yes, (dir / "gone" / "h.kzm").string(), false, true},
        {"はい, saved", true, PromptAnswer::Yes, house.string(), true, true},
    };
    for (const Case& c : cases) {
        ScriptedPrompter questions({c.answer});
        ScriptedDialogPort chooser(questions);
        chooser.Choose(c.chosen);
        // A named path is set so the save dialog can be checked to show the current name.
        doc->editor.filePath = "/named/before.kzm";
        doc->editor.modified = c.modified ? 1 : 0;
        EXPECT_EQ(FileClose(*doc, port, chooser), c.closes) << c.name;
        // A question is asked exactly when the house is modified.
        ASSERT_EQ(!questions.asked().empty(), c.modified) << c.name;
        if (c.modified) {
            EXPECT_EQ(questions.asked()[0].caption, "終了") << c.name;
            EXPECT_EQ(questions.asked()[0].buttons, PromptButtons::YesNoCancel) << c.name;
        }
        EXPECT_EQ(chooser.saveDialogs(),
                  c.saveDialog ? std::vector<std::string>{"/named/before.kzm"} : std::vector<std::string>{})
            << c.name;
        // A cancelled or failed save leaves the house open and still modified.
        if (c.saveDialog && !c.closes) {
            EXPECT_EQ(doc->editor.modified, 1) << c.name;
        }
    }
    // Only the はい, saved case writes this file.
    EXPECT_TRUE(fs::exists(house));
}

} // namespace
