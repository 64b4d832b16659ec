/*
 * Tests the element library file. YousoFileBytes lays out the edit copies of the face, brace and
 * mud tables, together with the model's live floor names and factors, as fixed-width records
 * behind a four-byte header. ReadYousoData and ReadYousoFile parse those records back. A read
 * refuses a file with the wrong header or size before it changes anything. An accepted read fills
 * face, brace and mud rows only as the unlock boxes and the user rows allow, and floor rows
 * always. WriteYousoFile saves the file, moves the previous one aside under BackupPath's name, and
 * reports failures through the prompter.
 */
#include "model/YousoFile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <unistd.h>

#include "TestDocument.h"
#include "platform/Prompter.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

namespace {

namespace fs = std::filesystem;

// Offsets of each table and sizes of their rows; the gaps are whole rows: (4009−4)/89 = 45 face
// rows, (5314−4009)/87 = 15 brace rows, (6619−5314)/87 = 15 mud rows, and (7099−6619)/96 = 5 floor
// rows.
constexpr std::size_t FACE = 4, FACE_ROW = 89, BRACE = 4009, MUD = 5314, YOUSO_ROW = 87, FLOOR = 6619, FLOOR_ROW = 96;

// Binary mode, so CP932 bytes and NULs pass through unaltered in both directions.
std::string Slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void Spit(const fs::path& p, std::string_view bytes) {
    std::ofstream f(p, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Data(const char* name) {
    return std::string(YOTA_TEST_DATA) + "/" + name;
}

// Compares the fields that the face, brace and mud records share; the requires-expression compiles
// the hyouji check only for record types that have that member.
template <class Rec> void ExpectSameElement(const Rec& a, const Rec& b, const char* table, int row) {
    SCOPED_TRACE(::testing::Message() << table << " row " << row);
    EXPECT_EQ(TextView(a.kigou), TextView(b.kigou));
    EXPECT_EQ(TextView(a.meishou), TextView(b.meishou));
    EXPECT_EQ(a.tairyoku, b.tairyoku);
    EXPECT_EQ(a.gousei, b.gousei);
    EXPECT_EQ(a.kabeBairitsu, b.kabeBairitsu);
    EXPECT_EQ(a.shindanSenyou, b.shindanSenyou);
    if constexpr (requires { a.hyouji; }) {
        EXPECT_EQ(a.hyouji, b.hyouji);
    }
}

class YousoFileTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    ScriptedPrompter prompter;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;
    LibraryEditState& edit = doc->libraryEdit;
    fs::path dir;

    void SetUp() override {
        // Seeds the edit copies from the live library, so every test starts from the defaults.
        CopyLibraryToEdit(m, edit);
        // One folder per test name and process id keeps concurrent runs apart, and removing it
        // first clears what an aborted run left behind.
        dir = fs::temp_directory_path() /
              ("yousofile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reads straight from memory, skipping the file layer.
    YousoReadResult Read(std::string_view bytes) { return ReadYousoData(bytes, edit, m, prompter); }
};

// The defaults as the editor saves them on a fresh start; face row 3 byte by byte as the format lays it out.
TEST_F(YousoFileTest, DefaultLibraryBytes) {
    // A face row is a 5-byte symbol, three numbers of 16 columns, two flags of 2 and a 32-byte
    // name: 5 + 48 + 4 + 32 = 89.
    std::string bytes = YousoFileBytes(edit, m);
    ASSERT_EQ(bytes.size(), 7099u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("zd1\0", 4));
    const std::string p1 = std::string("P1\0\0\0", 5) + "            5200" + "          860000" + "            2500" +
                           " 0" + " 0" + "\x8D\x5C\x91\xA2\x97\x70\x8D\x87\x94\xC2(\x91\xCF\x97\xCD\x95\xC7)" +
                           std::string(14, '\0');
    EXPECT_EQ(bytes.substr(FACE + 3 * FACE_ROW, FACE_ROW), p1);
    // Brace row 0: two blanks as the symbol, 無し as the name.
    EXPECT_EQ(bytes.substr(BRACE, YOUSO_ROW), std::string("  \0\0\0", 5) + std::string(3, ' ').insert(0, 12, ' ') +
                                                  "0" + std::string(15, ' ') + "0" + std::string(15, ' ') + "0" + " 0" +
                                                  "\x96\xB3\x82\xB5" + std::string(28, '\0'));
    // Mud row 2: T1 4～5cm, 2.4, 480, 0, 診断専用.
    EXPECT_EQ(bytes.substr(MUD + 2 * YOUSO_ROW, YOUSO_ROW), std::string("T1\0\0\0", 5) + "            2400" +
                                                                "          480000" + "               0" + " 1" +
                                                                "4\x81\x60"
                                                                "5cm" +
                                                                std::string(26, '\0'));
    // Floor row 0: その他１ 0, その他１ 0.
    const std::string sonota1 = std::string("\x82\xBB\x82\xCC\x91\xBC\x82\x50") + std::string(24, '\0');
    // A floor row holds two pairs, each a NUL-padded 32-byte name and a 16-column number: 32 + 16
    // + 32 + 16 = 96.
    EXPECT_EQ(bytes.substr(FLOOR, FLOOR_ROW),
              sonota1 + std::string(15, ' ') + "0" + sonota1 + std::string(15, ' ') + "0");
    // The whole output must match the stored fixture byte for byte.
    EXPECT_EQ(bytes, Slurp(Data("defaults.zd1")));
}

// Every compiled text encodes in CP932 and every value survives the thousandths.
TEST_F(YousoFileTest, DefaultsReadBackIntoEmptyCopies) {
    // Sets the defaults aside, empties the edit state and checks all three boxes, so every row is
    // admitted and must come back exactly.
    LibraryEditState copies = edit;
    edit = LibraryEditState{};
    edit.cmcChecked = edit.cscChecked = edit.ctcChecked = true;
    ASSERT_EQ(ReadYousoFile(Data("defaults.zd1"), edit, m, prompter), YousoReadResult::Accepted);
    EXPECT_TRUE(prompter.asked().empty());
    for (int r = 0; r < MENZAI_YOUSO_COUNT; ++r)
        ExpectSameElement(edit.menzaiYousoEdit[r], copies.menzaiYousoEdit[r], "face", r);
    for (int r = 0; r < SUJI_YOUSO_COUNT; ++r)
        ExpectSameElement(edit.sujiYousoEdit[r], copies.sujiYousoEdit[r], "brace", r);
    for (int r = 0; r < TSUCHI_YOUSO_COUNT; ++r)
        ExpectSameElement(edit.tsuchiYousoEdit[r], copies.tsuchiYousoEdit[r], "mud", r);
}

// Numbers are thousandths in 16 columns and flags two columns; what does not fit is clamped, never spills over.
TEST_F(YousoFileTest, NumberFields) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        const char* text;
        double back;
    } reals[] = {
        {1.96, "            1960", 1.96},        {1140.0, "         1140000", 1140.0},
        {-0.0625, "             -62", -0.062}, // -62.5 rounded half up
        {-0.062, "             -62", -0.062},  // a stored negative value keeps its digits
        {0.0004, "               0", 0.0},       {nan, "               0", 0.0},
        {1e12, "      2147483647", 2147483.647}, {-1e12, "     -2147483648", -2147483.648},
    };
    MenzaiYousoRec& row = edit.menzaiYousoEdit[40]; // No.41: read whatever the boxes say
    const std::size_t at = FACE + 40 * FACE_ROW;
    // Each value is written to gousei's columns at row offset 21 and read back; 1e12 is clamped to
    // 2147483647 thousandths, which reads back as 2147483.647.
    for (const Case& c : reals) {
        row.gousei = c.value;
        std::string bytes = YousoFileBytes(edit, m);
        EXPECT_EQ(bytes.substr(at + 21, 16), c.text);
        ASSERT_EQ(Read(bytes), YousoReadResult::Accepted);
        EXPECT_EQ(row.gousei, c.back) << c.text;
    }
    struct IntCase {
        int value;
        const char* text;
    } ints[] = {{12, "12"}, {-9, "-9"}, {123, "99"}, {-15, "-9"}};
    // Flags have two columns, so 123 clamps to 99 and −15 to −9.
    for (const IntCase& c : ints) {
        row.hyouji = c.value;
        std::string bytes = YousoFileBytes(edit, m);
        EXPECT_EQ(bytes.substr(at + 55, 2), c.text);
    }
    // Reading is lenient: text that is no number reads as 0.
    std::string bytes = YousoFileBytes(edit, m);
    // Offset 5 is tairyoku and offset 53 is shindanSenyou.
    bytes.replace(at + 5, 16, "abc             ");
    bytes.replace(at + 53, 2, "x1");
    ASSERT_EQ(Read(bytes), YousoReadResult::Accepted);
    EXPECT_EQ(row.tairyoku, 0.0);
    EXPECT_EQ(row.shindanSenyou, 0);
}

TEST_F(YousoFileTest, SymbolsAndNamesAreCutToTheirRoom) {
    MenzaiYousoRec& row = edit.menzaiYousoEdit[41];
    const std::size_t at = FACE + 41 * FACE_ROW;
    // The three kanji take two bytes each, one character too many for the 5-byte symbol, so the
    // third is dropped and a NUL fills the fifth byte.
    CopyText(row.kigou, u"構造用");
    CopyText(row.meishou, u"構造用合板(耐力壁)(胴縁)ﾗｽｼｰﾄﾓﾙﾀﾙ塗り"); // 24 + 13 bytes
    // The name field is 32 bytes: after the 24-byte part, only 8 of the 13 half-width bytes fit,
    // with no room left for a NUL.
    std::string bytes = YousoFileBytes(edit, m);
    EXPECT_EQ(bytes.substr(at, 5), std::string("\x8D\x5C\x91\xA2\0", 5));
    EXPECT_EQ(bytes.substr(at + 57 + 24, 8), "\xD7\xBD\xBC\xB0\xC4\xD3\xD9\xC0"); // ﾗｽｼｰﾄﾓﾙﾀ, no NUL
    ASSERT_EQ(Read(bytes), YousoReadResult::Accepted);
    EXPECT_EQ(TextView(row.kigou), u"構造");
    EXPECT_EQ(TextView(row.meishou), u"構造用合板(耐力壁)(胴縁)ﾗｽｼｰﾄﾓﾙﾀ");

    struct SymbolCase {
        std::string bytes;
        std::u16string text;
    } symbols[] = {
        {std::string("B1  \0", 5), u"B1"},  {std::string("  \0\0\0", 5), u"  "}, {"B 1 X", u"B 1"}, {"ab cd", u"ab"},
        {std::string("P1'\0Z", 5), u"P1'"}, {std::string("\0B1\0\0", 5), u""},
    };
    // Each case overwrites the symbol of the same encoded row: trailing blanks are dropped unless
    // the symbol is all blanks, reading stops at a NUL, and longer text is cut as shown.
    for (const SymbolCase& c : symbols) {
        bytes.replace(at, 5, c.bytes);
        ASSERT_EQ(Read(bytes), YousoReadResult::Accepted);
        EXPECT_EQ(TextView(row.kigou), c.text) << c.bytes;
    }
}

// The hand-made fixture: Windows characters, padded symbols, full-width names and floor rows.
TEST_F(YousoFileTest, TextsFixture) {
    ASSERT_EQ(ReadYousoFile(Data("texts.zd1"), edit, m, prompter), YousoReadResult::Accepted);
    EXPECT_EQ(TextView(edit.menzaiYousoEdit[42].meishou), u"壁①Ⅰ");
    EXPECT_EQ(TextView(edit.menzaiYousoEdit[43].meishou), u"㎡～ｶﾍﾞ");
    EXPECT_EQ(TextView(edit.menzaiYousoEdit[44].kigou), u"B1");
    EXPECT_EQ(edit.menzaiYousoEdit[44].tairyoku, 1.96);
    EXPECT_EQ(TextView(edit.menzaiYousoEdit[44].meishou), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(TextView(edit.sujiYousoEdit[9].meishou), u"その他①");
    EXPECT_EQ(TextView(m.yukaShiyouMei[18]), u"床Ⅰ㎡～");
    EXPECT_EQ(m.yukaShiyouBairitsu[18], 1.5);
    EXPECT_EQ(TextView(m.hiuchiMei[11]), u"火打①");
    EXPECT_EQ(m.hiuchiBairitsu[11], 0.75);
    EXPECT_EQ(TextView(m.hiuchiMei[12]), u"abcdefghijklmnopqrstuvwxyz01234"); // 31 characters fit the field
    EXPECT_EQ(TextView(m.yukaShiyouMei[20]), u"");
    EXPECT_EQ(TextView(m.yukaShiyouMei[17]), u"その他１");
}

// Which rows a read admits, by the unlock boxes: the user rows always, a checked box its whole table.
TEST_F(YousoFileTest, UnlockBoxesChooseTheRows) {
    // Every face, brace and mud row of other has 100 more tairyoku, so a changed value marks a row
    // the read admitted.
    LibraryEditState other = edit;
    for (auto& r : other.menzaiYousoEdit)
        r.tairyoku += 100.0;
    for (auto& r : other.sujiYousoEdit)
        r.tairyoku += 100.0;
    for (auto& r : other.tsuchiYousoEdit)
        r.tairyoku += 100.0;
    // The floor values exist only in the written bytes and are reset before each read, so seeing
    // them again proves the read applied them.
    CopyText(m.yukaShiyouMei[21], u"床Ⅰ");
    m.hiuchiBairitsu[14] = 0.25;
    const std::string bytes = YousoFileBytes(other, m);
    const LibraryEditState before = edit;

    struct Case {
        bool cmc, csc, ctc;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cmc << c.csc << c.ctc);
        CopyText(m.yukaShiyouMei[21], u"その他５");
        m.hiuchiBairitsu[14] = 0.0;
        edit = before;
        edit.cmcChecked = c.cmc;
        edit.cscChecked = c.csc;
        edit.ctcChecked = c.ctc;
        ASSERT_EQ(Read(bytes), YousoReadResult::Accepted);
        // Face rows from 34 on and brace rows 9 and 10 are admitted with no box checked; mud rows
        // are admitted only with their box.
        for (int r = 0; r < MENZAI_YOUSO_COUNT; ++r)
            EXPECT_EQ(edit.menzaiYousoEdit[r].tairyoku != before.menzaiYousoEdit[r].tairyoku, c.cmc || r >= 34) << r;
        for (int r = 0; r < SUJI_YOUSO_COUNT; ++r)
            EXPECT_EQ(edit.sujiYousoEdit[r].tairyoku != before.sujiYousoEdit[r].tairyoku, c.csc || r == 9 || r == 10)
                << r;
        for (int r = 0; r < TSUCHI_YOUSO_COUNT; ++r)
            EXPECT_EQ(edit.tsuchiYousoEdit[r].tairyoku != before.tsuchiYousoEdit[r].tairyoku, c.ctc) << r;
        // The floor rows go live at once, whatever the boxes say.
        EXPECT_EQ(TextView(m.yukaShiyouMei[21]), u"床Ⅰ");
        EXPECT_EQ(m.hiuchiBairitsu[14], 0.25);
    }
    // The live element tables are the editor's OK's business, not the reader's.
    EXPECT_EQ(m.menzaiYouso[40].tairyoku, before.menzaiYousoEdit[40].tairyoku);
}

TEST_F(YousoFileTest, ForeignOrShortFilesAreRefusedBeforeAnythingChanges) {
    const std::string good = YousoFileBytes(edit, m);
    // The cases are a fourth header byte that is not NUL, a house-file header, a file one byte
    // short of 7099, and an empty file.
    std::string notNul = good;
    notNul[3] = 'X';
    std::string house = good;
    house.replace(0, 4, std::string("zkm\0", 4));
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"zd1 and a byte other than NUL", notNul},
        {"a house file", house},
        {"one byte short", good.substr(0, 7098)},
        {"empty", ""},
    };
    // With every box checked and every gousei set to 1.0, any row a refused read let through would
    // change the bytes compared after each case.
    edit.cmcChecked = edit.cscChecked = edit.ctcChecked = true;
    for (auto& r : edit.menzaiYousoEdit)
        r.gousei = 1.0; // so a read of the good bytes would show
    CopyText(m.hiuchiMei[10], u"手入力");
    const std::string before = YousoFileBytes(edit, m);
    for (const Case& c : cases) {
        fs::path p = dir / "x.zd1";
        Spit(p, c.bytes);
        EXPECT_EQ(ReadYousoFile(p.string(), edit, m, prompter), YousoReadResult::Refused) << c.what;
        EXPECT_EQ(YousoFileBytes(edit, m), before) << c.what;
    }
    EXPECT_EQ(ReadYousoFile((dir / "missing.zd1").string(), edit, m, prompter), YousoReadResult::Refused);
    EXPECT_EQ(ReadYousoFile(Data("short.zd1"), edit, m, prompter), YousoReadResult::Refused);
    // One message for each refused read: the four cases, the missing path and the short fixture.
    ASSERT_EQ(prompter.asked().size(), std::size(cases) + 2);
    for (const auto& q : prompter.asked()) {
        EXPECT_EQ(q.text, "ヨタリム2012の\n\nデータファイルではありません。");
        EXPECT_EQ(q.caption, "読み込みエラー");
        EXPECT_EQ(q.icon, PromptIcon::Information);
        EXPECT_EQ(q.buttons, PromptButtons::Ok);
    }
    EXPECT_EQ(YousoFileBytes(edit, m), before);
}

TEST_F(YousoFileTest, SavingKeepsThePreviousFileAsBackup) {
    const fs::path lib = dir / "lib.zd1", bak = dir / "lib.BAK";
    Spit(lib, "previous");
    Spit(bak, "older");
    // Saving over lib.zd1 moves its previous content to lib.BAK, replacing the older backup, and
    // leaves exactly these two files.
    ASSERT_EQ(WriteYousoFile(lib.string(), edit, m, prompter), 1);
    EXPECT_EQ(Slurp(lib), YousoFileBytes(edit, m));
    EXPECT_EQ(Slurp(bak), "previous");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2); // no temporary left
    EXPECT_TRUE(prompter.asked().empty());

    // A first save makes no backup.
    ASSERT_EQ(WriteYousoFile((dir / "new.zd1").string(), edit, m, prompter), 1);
    EXPECT_FALSE(fs::exists(dir / "new.BAK"));
}

TEST_F(YousoFileTest, AFailedSaveSaysSoAndKeepsTheFile) {
    const std::string missing = (dir / "no-such-folder" / "lib.zd1").string();
    // A folder that does not exist makes the save return 0, with a message that carries the path
    // and strerror(ENOENT).
    EXPECT_EQ(WriteYousoFile(missing, edit, m, prompter), 0);
    // A folder in the file's place is neither replaced nor moved aside.
    fs::create_directory(dir / "lib.zd1");
    EXPECT_EQ(WriteYousoFile((dir / "lib.zd1").string(), edit, m, prompter), 0);
    EXPECT_TRUE(fs::is_directory(dir / "lib.zd1"));
    EXPECT_FALSE(fs::exists(dir / "lib.BAK"));
    ASSERT_EQ(prompter.asked().size(), 2u);
    EXPECT_EQ(prompter.asked()[0].text, "保存できませんでした。\n\n" + missing + "\n\n" + std::strerror(ENOENT));
    EXPECT_EQ(prompter.asked()[0].caption, "保存エラー");
    EXPECT_EQ(prompter.asked()[0].icon, PromptIcon::Error);
    // Only the lib.zd1 folder remains, so the failed saves left no temporary file or backup.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// The last extension of the file name gives way to .BAK, or .BAK is appended when there is none; a
// dot in a folder name does not count.
TEST(BackupPathTest, StemAndBak) {
    EXPECT_EQ(BackupPath("/home/u/lib.zd1"), "/home/u/lib.BAK");
    EXPECT_EQ(BackupPath("/home/u/a.b.zd1"), "/home/u/a.b.BAK");
    EXPECT_EQ(BackupPath("/home/u.v/lib"), "/home/u.v/lib.BAK");
    EXPECT_EQ(BackupPath("lib.zd1"), "lib.BAK");
}

} // namespace
