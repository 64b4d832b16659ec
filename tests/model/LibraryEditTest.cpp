/*
 * Tests the library element editor. Opening copies the live tables into the edit state and turns
 * them into box texts. YousoEditEnabled decides which boxes the three unlock flags open.
 * ApplyYousoEdit writes back only boxes whose text differs between the texts shown at opening and
 * the texts now. MarkLibraryChange compares the live rows with a snapshot, and SaveYousoEdit and
 * LoadYousoEdit go through a scripted dialog port. Each test gets a fresh started document, and
 * Open must run before ApplyYousoEdit so that `shown` holds the texts the comparison is made
 * against.
 */
#include "model/LibraryEdit.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "platform/DialogPort.h"
#include "platform/Text.h"

namespace {

// `m` and `edit` are references into `doc`. Members initialise in declaration order, so `doc` has
// to stay declared above them.
class LibraryEditTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = StartedDocument();
    Model& m = doc->model;
    LibraryEditState& edit = doc->libraryEdit;
    YousoBoxTexts shown;

    // What opening the editor does.
    YousoBoxTexts Open() {
        // The copy has to come first: the box texts are read from the edit state, not from the
        // live tables.
        CopyLibraryToEdit(m, edit);
        shown = YousoEditTexts(edit, m);
        return shown;
    }
};

// The face and floor rows of the defaults are checked on the form (DkabetsuikaTest); here the mud 診断 flags, which
// show each row's own value, and which boxes exist.
TEST_F(LibraryEditTest, DefaultTextsAsShown) {
    const YousoBoxTexts t = Open();
    const std::pair<const char*, const char*> cases[] = {{"Ets3", "1"}, {"Ets4", "1"}, {"Ets5", "0"}, {"Ets6", "0"}};
    for (auto [name, text] : cases)
        EXPECT_EQ(t.at(name), text) << name;
    EXPECT_EQ(t.count("Emn45"), 1u);
    EXPECT_EQ(t.count("Ess15"), 1u); // hidden rows are filled too
    EXPECT_EQ(t.count("Esd1"), 0u);  // only faces have 表示
    EXPECT_EQ(t.count("Ehb14"), 1u);
}

TEST_F(LibraryEditTest, EnabledByTheUnlockBoxes) {
    // With the unlock flags as a started document leaves them, row 9 of the `s` table is locked
    // while rows 10 and 11 are open.
    auto on = YousoEditEnabled(edit);
    EXPECT_FALSE(on.at("Ess9"));
    EXPECT_TRUE(on.at("Ess10") && on.at("Ess11"));
    EXPECT_TRUE(on.at("Emn35") && on.at("Emd45"));
    EXPECT_FALSE(on.at("Emn34"));
    EXPECT_TRUE(on.at("Eyb21") && on.at("Ehn10"));
    // All three unlock flags are set at once, so every box any single flag can open is open here.
    edit.cscChecked = edit.cmcChecked = edit.ctcChecked = true;
    on = YousoEditEnabled(edit);
    for (int label : {3, 4, 5, 6, 7, 8, 9, 12, 13})
        for (char field : std::string("nktgbs"))
            EXPECT_TRUE(on.at(YousoBoxName('s', field, label))) << label << field;
    // These rows stay locked even with every flag set.
    for (const char* name : {"Ess1", "Esn2", "Emn1", "Emt2", "Etn1", "Etb2", "Ess14", "Etn7"})
        EXPECT_FALSE(on.at(name)) << name;
    EXPECT_TRUE(on.at("Emn3") && on.at("Emd34") && on.at("Etn6"));
    // Clearing only `cscChecked` locks the `s` rows 3 and 9 again while row 10 stays open, so row
    // 10 does not depend on that flag.
    edit.cscChecked = false;
    on = YousoEditEnabled(edit);
    EXPECT_FALSE(on.at("Ess9"));
    EXPECT_FALSE(on.at("Esn3"));
    EXPECT_TRUE(on.at("Ess10"));
}

TEST_F(LibraryEditTest, NumbersParsedLeniently) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"abc", 0.0}, {"", 0.0}, {"2.5kN", 2.5}, {" 1.96", 1.96}, {"-3", -3.0}};
    for (const auto& c : cases) {
        // Open runs once per case, so `shown` holds the texts of the model as the previous case
        // left it. Only the three edited boxes then count as changed.
        Open();
        YousoBoxTexts now = shown;
        now["Emt40"] = c.text;
        now["Emk40"] = "";
        now["Emd40"] = "12";
        // Box labels count from 1 and element rows from 0: "Emt40" lands in menzaiYouso[39]. There
        // "2.5kN" gives 2.5 and "abc" gives 0, and the `d` box feeds `hyouji`.
        ApplyYousoEdit(m, edit, shown, now);
        EXPECT_DOUBLE_EQ(m.menzaiYouso[39].tairyoku, c.value) << c.text;
        EXPECT_EQ(TextLength(m.menzaiYouso[39].kigou), 0u);
        EXPECT_EQ(m.menzaiYouso[39].hyouji, 12);
    }
}

// A box shows two decimals; OK without an edit must not round the stored value to them.
TEST_F(LibraryEditTest, UnchangedBoxesKeepTheirValues) {
    m.tsuchiYouso[5].tairyoku = 4.125;
    m.menzaiYouso[43].tairyoku = 5.875;
    m.yukaShiyouBairitsu[18] = 1.234;
    Open();
    // Passing the same texts as both before and after means no box differs, so nothing is parsed
    // back.
    ApplyYousoEdit(m, edit, shown, shown);
    EXPECT_DOUBLE_EQ(m.tsuchiYouso[5].tairyoku, 4.125);
    EXPECT_DOUBLE_EQ(m.menzaiYouso[43].tairyoku, 5.875);
    EXPECT_DOUBLE_EQ(m.yukaShiyouBairitsu[18], 1.234);
}

// Edits to the hidden rows 14 and 7 are dropped while the visible row 13 takes 7.5. Floor spec and
// hiuchi labels index their arrays directly: Eyn17 goes to yukaShiyouMei[17] and Ehb10 to
// hiuchiBairitsu[10].
TEST_F(LibraryEditTest, HiddenRowsAreNeverRead) {
    Open();
    YousoBoxTexts now = shown;
    now["Est14"] = "9.9";
    now["Ett7"] = "9.9";
    now["Est13"] = "7.5";
    now["Eyn17"] = "杉板";
    now["Ehb10"] = "0.3";
    const double before14 = m.sujiYouso[13].tairyoku, before7 = m.tsuchiYouso[6].tairyoku;
    ApplyYousoEdit(m, edit, shown, now);
    EXPECT_DOUBLE_EQ(m.sujiYouso[13].tairyoku, before14);
    EXPECT_DOUBLE_EQ(m.tsuchiYouso[6].tairyoku, before7);
    EXPECT_DOUBLE_EQ(m.sujiYouso[12].tairyoku, 7.5);
    EXPECT_EQ(ToUtf8(TextView(m.yukaShiyouMei[17])), "杉板");
    EXPECT_DOUBLE_EQ(m.hiuchiBairitsu[10], 0.3);
}

TEST_F(LibraryEditTest, ModifiedOnlyWhenALiveRowChanged) {
    // The snapshot taken before any change is what each MarkLibraryChange call is held against.
    // Equal rows leave `modified` at 0, and one hiuchi value changed sets it to 1.
    const LibraryRowsRec atOpen = LibraryRows(m);
    MarkLibraryChange(*doc, atOpen);
    EXPECT_EQ(doc->editor.modified, 0);
    m.hiuchiBairitsu[12] = 0.5;
    MarkLibraryChange(*doc, atOpen);
    EXPECT_EQ(doc->editor.modified, 1);
}

TEST_F(LibraryEditTest, SaveThenLoadWritesTheBoxesAndTheLiveFloorRows) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "LibraryEditTest";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "lib.zd1").string();
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs(prompter);
    Open();
    YousoBoxTexts now = shown;
    now["Emt5"] = "6.25";
    now["Eyn17"] = "typed"; // not applied: the file takes the live row
    // Each Choose scripts one chooser answer. The second save below has none, which the port
    // treats as a cancel.
    dialogs.Choose(path);
    ASSERT_TRUE(SaveYousoEdit(edit, m, dialogs, shown, now));
    EXPECT_FALSE(SaveYousoEdit(edit, m, dialogs, shown, now)); // chooser cancelled

    m.yukaShiyouBairitsu[17] = 9.0;
    const double liveFace5 = m.menzaiYouso[4].tairyoku;
    Open();
    edit.cmcChecked = true;
    dialogs.Choose(path);
    // The file held the element boxes and the live floor rows as they were at saving. Loading puts
    // the element rows into the edit copy only, and puts the floor row back into the live table
    // over the 9.0 set after saving.
    ASSERT_TRUE(LoadYousoEdit(edit, m, dialogs));
    EXPECT_DOUBLE_EQ(edit.menzaiYousoEdit[4].tairyoku, 6.25);
    EXPECT_DOUBLE_EQ(m.menzaiYouso[4].tairyoku, liveFace5); // element rows reach the live tables only by OK
    EXPECT_EQ(ToUtf8(TextView(m.yukaShiyouMei[17])), "その他１");
    EXPECT_DOUBLE_EQ(m.yukaShiyouBairitsu[17], 0.0); // live at once
    EXPECT_TRUE(prompter.asked().empty());
    std::filesystem::remove_all(dir);
}

} // namespace
