/*
 * Tests OpenHouse and SaveHouse against real files in a fresh temporary folder per test, made in
 * SetUp and removed in TearDown. A RecordingMainWindowPort captures what the window is told
 * (caption, selected plan, tool dialog resets), and a ScriptedPrompter records every question
 * shown. A good open replaces what the file holds, keeps what it does not, and resets the editor
 * state; a refused open leaves the document as it was and raises exactly one prompt. Saves go
 * through a temporary file and keep the previous file as .BAK; opens clear the temporaries of
 * saves whose process has ended. The fixture check ties the writer's output to a committed file.
 */
#include "editor/HouseFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestFiles.h"
#include "TestHouse.h"
#include "editor/Recalculate.h"
#include "engine/StrengthJson.h"
#include "evaluation/EvalJson.h"
#include "model/DataFile.h"
#include "model/RichHouse.h"
#include "platform/Prompter.h"
#include "platform/SaveFile.h"

namespace {

namespace fs = std::filesystem;

// Expected prompt text for files refused before their contents are read: a missing file, a short
// or wrong header, or a path that is not a regular file; DAMAGED is the text for files whose
// header passes but whose body fails.
const char* const UNREADABLE = "読み込み出来ないファイルです。";
const char* const DAMAGED = "データが異常です。\n\n読み込みを中止します。";

// Holds one window port and one prompter for the whole test, so counts and recorded questions
// build up across calls unless a case makes its own.
class HouseFileTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    ScriptedPrompter prompter;
    fs::path dir;

    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so it needs the string's own writable buffer; it
        // returns null on failure, and the ASSERT then stops SetUp.
        std::string tmpl = (fs::temp_directory_path() / "yota-house-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        ::chmod(dir.c_str(), 0755);
        fs::remove_all(dir);
    }
};

TEST_F(HouseFileTest, OpenReadsTheHouseAndKeepsWhatTheFileDoesNotHold) {
    MainWindowPort& quiet = port;
    auto stored = rich::House(quiet);
    const int newHouse[REKKA_KOUMOKU_COUNT] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k) {
        stored->overview.sonzaiTensuu[k] = newHouse[k];
        stored->overview.rekkaTensuu[k] = 0;
    }
    // The entries of newHouse sum to 19, which is the 19 in the dK expected after opening.
    stored->overview.rekkaTensuu[0] = 2; // the roof: dK = 1 − 2/19
    const fs::path path = dir / "house.kzm";
    WriteFile(path, WriteDataFile(*stored));

    auto doc = StartedDocument(port);
    // Changed before the open so that the open is seen to keep it: the file does not hold this
    // row.
    doc->model.tsuchiYouso[7].tairyoku = 9.9; // a library row the file does not hold
    doc->editor.modified = 1;
    // Baseline for the single tool dialog reset the open must cause.
    const int toolDialogs = port.toolDialogCalls;

    ASSERT_EQ(OpenHouse(*doc, port, prompter, path.string()), 1);
    // No question about unsaved changes is asked here, although modified is 1.
    EXPECT_TRUE(prompter.asked().empty());
    // Comparing written bytes checks everything the file holds at once.
    EXPECT_EQ(WriteDataFile(*doc), WriteDataFile(*stored));
    EXPECT_EQ(doc->editor.filePath, path.string());
    EXPECT_EQ(port.caption, "ヨタリム [" + path.string() + "]");
    EXPECT_EQ(doc->editor.curPlan, 1);
    EXPECT_EQ(port.selectedPlan, 1);
    EXPECT_EQ(doc->editor.modified, 0);
    EXPECT_FALSE(port.modoruEnabled);
    EXPECT_EQ(port.toolDialogCalls, toolDialogs + 1);
    EXPECT_DOUBLE_EQ(doc->overview.dK, 1.0 - 2.0 / 19.0);
    EXPECT_DOUBLE_EQ(doc->model.tsuchiYouso[7].tairyoku, 9.9);
}

TEST_F(HouseFileTest, RefusedFilesLeaveTheOpenHouseAsItWas) {
    MainWindowPort& quiet = port;
    const std::string good = WriteDataFile(*rich::House(quiet));
    // An offset counted back from the end of good by a fixed byte count; the marker and plan cases
    // patch the settings section there.
    const std::size_t settings = good.size() - (33714 + 6 * (13 + 28 + 28));
    // Overwrites bytes.size() bytes at at, so the patched file keeps the good file's length and
    // only its content differs.
    auto patched = [&](std::size_t at, std::string_view bytes) {
        std::string f = good;
        f.replace(at, bytes.size(), bytes);
        return f;
    };
    struct Case {
        const char* name;
        std::string bytes; // empty: no file at all
        const char* text;
        PromptIcon icon;
    } cases[] = {
        {"missing.kzm", "", UNREADABLE, PromptIcon::Information},
        {"short.kzm", "zkm", UNREADABLE, PromptIcon::Information},
        {"magic.kzm", patched(0, "abc"), UNREADABLE, PromptIcon::Information},
        {"previous.kzm", patched(0, "zka"), UNREADABLE, PromptIcon::Information}, // "zka" only as .kz3
        {"cut.kzm", good.substr(0, 12002 + 10), DAMAGED, PromptIcon::Question},
        {"cut-settings.kzm", good.substr(0, good.size() - 100), DAMAGED, PromptIcon::Question},
        {"count.kzm", patched(11462 + 5, "  301"), DAMAGED, PromptIcon::Question},
        {"grid.kzm", patched(12002 + 5, "  200"), DAMAGED, PromptIcon::Question},
        {"marker.kzm", patched(settings, "[KIHON]"), DAMAGED, PromptIcon::Question},
        {"plan.kzm", patched(settings + 8, "    7"), DAMAGED, PromptIcon::Question},
    };
    for (const Case& c : cases) {
        const fs::path path = dir / c.name;
        // An empty bytes writes no file, so missing.kzm does not exist.
        if (!c.bytes.empty())
            WriteFile(path, c.bytes);
        // Each case starts from its own rich house with editor fields set away from their
        // defaults, so that any reset would show.
        auto doc = rich::House(quiet);
        doc->editor.filePath = "/home/u/old.kzm";
        doc->editor.modified = 1;
        doc->editor.curPlan = 2;
        doc->editor.inputMode = 4;
        // A full copy taken before the open, for the byte comparisons after it.
        auto before = std::make_unique<Document>(*doc);
        RecordingMainWindowPort watched;
        ScriptedPrompter asked;

        std::string refusal;
        EXPECT_EQ(OpenHouse(*doc, watched, asked, path.string(), OpenFormats::Any, &refusal), 0) << c.name;
        EXPECT_FALSE(refusal.empty()) << c.name << ": the tools print why";
        // Exactly one prompt per refusal, from a prompter made fresh for this case.
        ASSERT_EQ(asked.asked().size(), 1u) << c.name;
        EXPECT_EQ(asked.asked()[0].text, c.text) << c.name;
        EXPECT_EQ(asked.asked()[0].caption,
                  std::string(c.text) == UNREADABLE ? "読み込みエラー" : "読込ファイルエラー");
        EXPECT_EQ(asked.asked()[0].icon, c.icon) << c.name;
        // A byte comparison, so a refusal must not have written any field of the model or
        // overview, even partly.
        EXPECT_EQ(std::memcmp(&doc->model, &before->model, sizeof(Model)), 0) << c.name;
        EXPECT_EQ(std::memcmp(&doc->overview, &before->overview, sizeof(Overview)), 0) << c.name;
        EXPECT_EQ(doc->editor.filePath, "/home/u/old.kzm") << c.name;
        EXPECT_EQ(doc->editor.modified, 1) << c.name;
        EXPECT_EQ(doc->editor.curPlan, 2) << c.name;
        EXPECT_EQ(doc->editor.inputMode, 4) << c.name;
        // The window must see no tool dialog reset and no caption, since the refused open changes
        // nothing.
        EXPECT_EQ(watched.toolDialogCalls, 0) << c.name << ": the window saw no reset";
        EXPECT_EQ(watched.caption, "") << c.name;
    }
}

// Nothing of a house opened before shows in the results of the next one, not even on the plans the next one never
// calculates: opened after a house of three plans (the plan on screen and 現況 calculated), a one-plan house gives
// the results it gives in a fresh program.
TEST_F(HouseFileTest, AHouseOpenedAfterAnotherCalculatesAsInAFreshProgram) {
    MainWindowPort& quiet = port;
    const fs::path large = dir / "large.kzm", small = dir / "small.kzm";
    WriteFile(large, WriteDataFile(*rich::House(quiet)));
    auto smallHouse = StartedDocument();
    Add(*smallHouse, 0, 0, Wall(2, 2, 6, 2));
    Add(*smallHouse, 0, 0, Wall(2, 2, 2, 5));
    Add(*smallHouse, 0, 0, Column(2, 2));
    Add(*smallHouse, 0, 0, Rect(2, 2, 6, 5, 0));
    WriteFile(small, WriteDataFile(*smallHouse));

    // Joins the strength, wall and evaluation JSON into one string, so a single comparison covers
    // all three results.
    auto results = [](const Document& doc) {
        std::ostringstream out;
        WriteStrengthJson(doc.strength, out);
        WriteKabeJson(doc.strength, doc.model, doc.grid.desumiMap, out);
        WriteEvalJson(doc, doc.editor.curPlan, out);
        return out.str();
    };
    auto used = StartedDocument();
    ASSERT_EQ(OpenHouse(*used, port, prompter, large.string()), 1);
    Recalculate(*used);
    ASSERT_EQ(OpenHouse(*used, port, prompter, small.string()), 1);
    Recalculate(*used);
    auto fresh = StartedDocument();
    ASSERT_EQ(OpenHouse(*fresh, port, prompter, small.string()), 1);
    Recalculate(*fresh);

    const std::string got = results(*used), want = results(*fresh);
    if (got != want) {
        // std::mismatch gives the first differing character; if no newline precedes it, rfind
        // returns npos and npos + 1 wraps to 0, so the report starts at the beginning.
        const std::size_t at = std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first - got.begin();
        const std::size_t line = got.rfind('\n', at) + 1;
        ADD_FAILURE() << "first difference in: " << got.substr(line, 200);
    }
}

// A pipe would make the open wait for a writer for ever: it, a folder and a device are refused at once, with the
// message of an unreadable file and the reason for the tools.
TEST_F(HouseFileTest, APipeAFolderOrADeviceIsRefusedAtOnce) {
    // Opening a named pipe for reading blocks until a writer appears, which is what the test
    // guards against.
    ASSERT_EQ(::mkfifo((dir / "pipe.kzm").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.kzm");
    // /dev/null is a character device; with the folder and the pipe it makes three kinds of
    // non-regular file.
    for (const std::string& path :
         {(dir / "pipe.kzm").string(), (dir / "folder.kzm").string(), std::string("/dev/null")}) {
        auto doc = StartedDocument(port);
        ScriptedPrompter asked;
        std::string refusal;
        ::alarm(10); // a hang ends the test run instead of stalling it
        EXPECT_EQ(OpenHouse(*doc, port, asked, path, OpenFormats::Any, &refusal), 0) << path;
        ::alarm(0);
        ASSERT_EQ(asked.asked().size(), 1u) << path;
        EXPECT_EQ(asked.asked()[0].text, UNREADABLE) << path;
        EXPECT_EQ(refusal, "not a regular file") << path;
        // The document keeps its untitled name.
        EXPECT_EQ(doc->editor.filePath, "無題") << path;
    }
}

TEST_F(HouseFileTest, CommandLineOpensOnlyTheCurrentFormat) {
    auto doc = StartedDocument(port);
    std::string previous = WriteDataFile(*doc);
    // The first three bytes are the header; writing the older header into a .KZ3 name makes a file
    // of the previous format.
    previous.replace(0, 3, "zka");
    WriteFile(dir / "old.KZ3", previous);
    WriteFile(dir / "house.kzm", WriteDataFile(*doc));

    // With CurrentOnly the previous format is refused as unreadable, while the .kzm below opens.
    EXPECT_EQ(OpenHouse(*doc, port, prompter, (dir / "old.KZ3").string(), OpenFormats::CurrentOnly), 0);
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].text, UNREADABLE);
    EXPECT_EQ(doc->editor.filePath, "無題");
    EXPECT_EQ(OpenHouse(*doc, port, prompter, (dir / "house.kzm").string(), OpenFormats::CurrentOnly), 1);
}

TEST_F(HouseFileTest, SaveKeepsThePreviousFileAsBak) {
    auto doc = StartedDocument(port);
    doc->editor.modified = 1;
    const fs::path path = dir / "house.kzm";

    // The first save has no earlier file to keep, so no .BAK appears.
    ASSERT_EQ(SaveHouse(*doc, port, prompter, path.string()), 1);
    EXPECT_EQ(Names(dir), (std::set<std::string>{"house.kzm"})) << "no .BAK without an earlier file";
    EXPECT_EQ(doc->editor.modified, 0);
    EXPECT_EQ(doc->editor.filePath, path.string());
    EXPECT_EQ(port.caption, "ヨタリム [" + path.string() + "]");

    // A stale .BAK that the next save must replace.
    WriteFile(dir / "house.BAK", "older");
    const std::string first = ReadFile(path);
    // Changes the model so that the second save's bytes differ from the first's.
    doc->model.module = 1.82;
    ASSERT_EQ(SaveHouse(*doc, port, prompter, path.string()), 1);
    EXPECT_EQ(ReadFile(path), WriteDataFile(*doc));
    EXPECT_EQ(ReadFile(dir / "house.BAK"), first) << "the older .BAK is replaced";
    EXPECT_EQ(Names(dir), (std::set<std::string>{"house.kzm", "house.BAK"})) << "no temporary file left";
    EXPECT_TRUE(prompter.asked().empty());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // 0044 is the group-read and other-read bits; a file created 0600 would have neither.
    EXPECT_NE(st.st_mode & 0044, 0u) << "saved with the usual permissions, not the temporary file's";
}

TEST_F(HouseFileTest, FailedSaveSaysSoAndChangesNothing) {
    // A file used as a folder below, so the save fails with ENOTDIR.
    WriteFile(dir / "plain.txt", "x");
    const fs::path blockedDir = dir / "blocked";
    // A non-empty directory named house.BAK: renaming a file onto a directory fails with EISDIR.
    fs::create_directories(blockedDir / "house.BAK" / "inside"); // a .BAK that cannot be replaced
    WriteFile(blockedDir / "house.kzm", "old house");
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {dir / "plain.txt" / "house.kzm", std::strerror(ENOTDIR)}, // the folder is a file: nothing can be created
        {dir / "no-such-folder" / "house.kzm", std::strerror(ENOENT)},
        {blockedDir / "house.kzm", std::string("house.BAK: ") + std::strerror(EISDIR)},
    };
    for (const auto& [path, reason] : cases) {
        auto doc = StartedDocument(port);
        doc->editor.modified = 1;
        doc->editor.filePath = "/home/u/old.kzm";
        ScriptedPrompter asked;
        EXPECT_EQ(SaveHouse(*doc, port, asked, path.string()), 0) << path;
        ASSERT_EQ(asked.asked().size(), 1u);
        // The prompt text is the message, the path and the reason, separated by blank lines.
        EXPECT_EQ(asked.asked()[0].text, "保存できませんでした。\n\n" + path.string() + "\n\n" + reason);
        EXPECT_EQ(asked.asked()[0].caption, "保存エラー");
        EXPECT_EQ(asked.asked()[0].icon, PromptIcon::Error);
        EXPECT_EQ(doc->editor.modified, 1);
        EXPECT_EQ(doc->editor.filePath, "/home/u/old.kzm");
    }
    // The failed save left the earlier house file's contents as they were.
    EXPECT_EQ(ReadFile(blockedDir / "house.kzm"), "old house");
    EXPECT_EQ(Names(blockedDir), (std::set<std::string>{"house.kzm", "house.BAK"})) << "no temporary file left";
}

// A killed save leaves its temporary beside the house; opening a house in that folder clears it, unless its
// process still runs.
TEST_F(HouseFileTest, OpenClearsTheTemporariesOfKilledSaves) {
    // Forks a child that exits at once and reaps it, giving a process id that no running process
    // holds.
    pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const fs::path house = dir / "house.kzm";
    WriteFile(house, WriteDataFile(*StartedDocument(port)));
    WriteFile(dir / TemporaryName(ended, 0), "half a house");
    // The parent of the test process is still running, so its temporary must survive the open.
    WriteFile(dir / TemporaryName(::getppid(), 0), "a save in progress");

    auto doc = StartedDocument(port);
    ASSERT_EQ(OpenHouse(*doc, port, prompter, house.string()), 1);
    EXPECT_EQ(Names(dir), (std::set<std::string>{"house.kzm", TemporaryName(::getppid(), 0)}));
}

TEST_F(HouseFileTest, SaveIntoAnUnwritableFolderFails) {
    // Root ignores the folder permissions, so the save would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root; FailedSaveSaysSoAndChangesNothing covers the failure path";
    WriteFile(dir / "house.kzm", "old house");
    ::chmod(dir.c_str(), 0555);
    auto doc = StartedDocument(port);
    doc->editor.modified = 1;
    EXPECT_EQ(SaveHouse(*doc, port, prompter, (dir / "house.kzm").string()), 0);
    EXPECT_EQ(doc->editor.modified, 1);
    EXPECT_EQ(ReadFile(dir / "house.kzm"), "old house");
}

// The committed fixture is the rich house as our writer writes it. Set YOTA_WRITE_FIXTURES=1 to write it anew after a
// deliberate change of the format's output.
TEST_F(HouseFileTest, FixtureHouseOpensAndSavesByteForByte) {
    const fs::path fixture = fs::path(YOTA_TEST_DATA) / "house-full.kzm";
    MainWindowPort& quiet = port;
    const std::string expected = WriteDataFile(*rich::House(quiet));
    // When the variable is set, the fixture is rewritten first, so the assert below passes and the
    // new file can be committed.
    if (std::getenv("YOTA_WRITE_FIXTURES"))
        WriteFile(fixture, expected);
    ASSERT_EQ(ReadFile(fixture), expected) << "the writer's output changed";

    auto doc = StartedDocument(port);
    ASSERT_EQ(OpenHouse(*doc, port, prompter, fixture.string()), 1);
    const fs::path copy = dir / "copy.kzm";
    ASSERT_EQ(SaveHouse(*doc, port, prompter, copy.string()), 1);
    EXPECT_TRUE(ReadFile(copy) == expected);
}

} // namespace
