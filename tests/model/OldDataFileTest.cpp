#include "model/OldDataFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

#include "TestHouse.h"
#include "editor/HouseFile.h"
#include "platform/Prompter.h"
#include "platform/Text.h"

namespace {

namespace fs = std::filesystem;

// Offsets in a previous-format file, worked from its layout: signature 4, library rows 6 × 58 + 13 × 60 + 44 × 62,
// grid 5208, counts 9 × 60; then the record lines.
constexpr std::size_t GRID = 4 + 3856, COUNTS = GRID + 5208, RECORDS = COUNTS + 540;
// In one_of_each.kz3 the text record follows one line of each kind before it (45 + 144 + 49 + 56 + 42 + 52 + 30 + 40).
constexpr std::size_t MOJI_NAME = RECORDS + 458 + 25;
// kaisuu[1] from the settings marker: marker 8, row 2 41, six texts of 81 and two of 17 (rows 3-10), rows 11-15
// 12 + 33 + 12, rows 16-18 3 × 44, rows 19-21 54, rows 22-23 34, then kaisuu[0] 6.
constexpr std::size_t KAISUU_1 = 8 + 41 + 6 * 81 + 2 * 17 + 12 + 33 + 12 + 3 * 44 + 54 + 34 + 6;

std::string Data(const char* name) {
    return std::string(YOTA_TEST_DATA) + "/" + name;
}

std::string Slurp(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class OldDataFileTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    ScriptedPrompter prompter;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;
    Overview& o = doc->overview;
    fs::path dir;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("olddatafile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Open(const std::string& path) { return OpenHouse(*doc, port, prompter, path); }

    // Writes bytes as a house file of the given name and opens it.
    int OpenBytes(const std::string& bytes, const char* name = "house.kz3") {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return Open(p.string());
    }
};

// The three hand-made houses open, and saved in the current format they are as large as the same houses drawn anew.
TEST_F(OldDataFileTest, FixturesOpenAndConvert) {
    struct Case {
        const char* file;
        std::size_t oldSize, currentSize;
    } cases[] = {
        {"empty.kz3", 14000, 45716},          // the untitled house of the current format
        {"one_wall.kz3", 14156, 45716 + 157}, // one wall line and its weight row
        {"one_of_each.kz3", 14708, 46471},    // one record of each kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Slurp(Data(c.file)).size(), c.oldSize);
        ASSERT_EQ(Open(Data(c.file)), 1);
        EXPECT_TRUE(prompter.asked().empty());
        EXPECT_EQ(doc->editor.filePath, Data(c.file));
        EXPECT_EQ(WriteDataFile(*doc).size(), c.currentSize);
    }
}

TEST_F(OldDataFileTest, OneWallHouse) {
    ASSERT_EQ(Open(Data("one_wall.kz3")), 1);
    EXPECT_EQ(m.kabeCount[0][0], 1);
    const KabeRec& k = m.kabe[0][0][0];
    EXPECT_EQ(k.x1, 2);
    EXPECT_EQ(k.y1, 3);
    EXPECT_EQ(k.x2, 6);
    EXPECT_EQ(k.suji, 4);
    EXPECT_EQ(k.tsuchi, 2);
    EXPECT_EQ(k.menzai1, 3);
    EXPECT_EQ(k.menzai2, 41);
    EXPECT_EQ(k.sodeHidari, 0.455);
    EXPECT_EQ(k.sujiTakasa, 2.7);
    EXPECT_EQ(k.rekka, 2);
    EXPECT_EQ(k.omosa, 2); // the 12-byte weight row: "%5i" and "%7.3f" without a NUL
    EXPECT_EQ(k.omosaValue, 1.25);
    int total = 0;
    ForEachKind(m, [&](auto kind) {
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int f = 0; f < MAX_FLOORS; ++f)
                total += kind.count[p][f];
    });
    EXPECT_EQ(total, 1);
}

TEST_F(OldDataFileTest, OneOfEachKindWithTheirTexts) {
    ASSERT_EQ(Open(Data("one_of_each.kz3")), 1);
    // Library rows: CP932 texts, a blank-padded symbol, a name filling all 33 bytes.
    EXPECT_EQ(TextView(m.tsuchiYouso[2].kigou), u"T1");
    EXPECT_EQ(TextView(m.tsuchiYouso[2].meishou), u"4～5cm");
    EXPECT_EQ(TextView(m.menzaiYouso[3].meishou), u"構造用合板(耐力壁)");
    EXPECT_EQ(m.menzaiYouso[3].gousei, 860.0);
    EXPECT_EQ(m.menzaiYouso[3].kabeBairitsu, 2.5);
    EXPECT_EQ(TextView(m.menzaiYouso[43].meishou), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(TextView(m.sujiYouso[0].kigou), u"  ");

    const HashiraRec& h = m.hashira[0][0][0];
    EXPECT_EQ(h.danmenX, 2);
    EXPECT_EQ(h.danmenY, 3);
    const MojiRec& t = m.moji[1][1][0];
    EXPECT_EQ(TextView(t.name), u"和室①"); // stored "和室① 6帖": the old names end at a blank
    const SenRec& s = m.sen[2][0][0];
    EXPECT_EQ(s.shurui, 2);
    EXPECT_EQ(s.color, 255);
    EXPECT_EQ(s.ox1, 0.125);
    EXPECT_EQ(s.oy1, -0.25);
    EXPECT_EQ(s.oy2, 1.5);
    EXPECT_EQ(m.yukaRect[0][0][0].omosa, 1); // 重い屋根 stored with omosa 2
    EXPECT_EQ(m.yukaRect[0][0][0].koubai, 0.5);
    EXPECT_EQ(m.yukaRect[0][0][0].tsuika, 12.5);
    EXPECT_EQ(m.yukaTri[2][2][0].omosaValue, 850.0);
    EXPECT_EQ(m.yukaTri[2][2][0].tsuika, 0.125);
    EXPECT_EQ(m.yukashiyouTri[1][1][0].shiyouHiuchi, 12 * 32 + 21);

    // Settings.
    EXPECT_EQ(doc->editor.curPlan, 1);
    EXPECT_EQ(o.shindanHou, 2);
    EXPECT_EQ(o.shindanHouSub, 0);
    EXPECT_EQ(o.z, 0.9);
    EXPECT_EQ(m.kaisuu[1], 2);
    EXPECT_EQ(o.jiban, 2);
    EXPECT_EQ(o.jibanNanjaku, 1);
    EXPECT_EQ(TextView(o.shozaichi), u"東京都千代田区①丁目Ⅰ番 ㎡～"); // the bytes behind its NUL are not read
    EXPECT_EQ(TextView(o.yaneShiage1), std::u16string(80, u'x'));     // 81 bytes without a NUL
    EXPECT_EQ(TextView(o.shinseishaTel), u"03-1234-5678");
    EXPECT_EQ(TextView(o.yobiNen[0]), u"3H12");
    EXPECT_EQ(TextView(o.yobiNen[3]), u"123456789"); // 11 bytes without a NUL, cut to the ten-character entry
    EXPECT_EQ(TextView(m.yukaShiyouMei[17]), u"床Ⅰ㎡");
    EXPECT_EQ(m.yukaShiyouBairitsu[17], 1.25);
    EXPECT_EQ(TextView(m.hiuchiMei[10]), u"火打①");
    EXPECT_EQ(m.hiuchiBairitsu[10], 0.3);
    EXPECT_EQ(TextView(m.yukaShiyouMei[18]), u""); // an empty stored name empties the live one
    EXPECT_EQ(m.yukaUnitWeight[0][1], 600.0);
    EXPECT_EQ(o.hashiraCombineMode, 2);
    EXPECT_EQ(m.toorishinNumbering, 3);
    // The previous program used these two as stored; the current reader would make them 1 and 0.
    EXPECT_EQ(o.setsugouRefine, 0);
    EXPECT_EQ(o.yousoNashiZero, 1);
}

// What the format does not hold keeps what the open house had: unit weights stored as 0, and every field after row
// 113 (diagnostician, findings).
TEST_F(OldDataFileTest, FieldsTheFormatLacksCarryOver) {
    m.yukaUnitWeight[0][0] = 640.0;
    CopyText(o.shindanshiMei, u"前の診断士");
    CopyText(o.shokenJiban, u"前の家の所見");
    ASSERT_EQ(Open(Data("one_of_each.kz3")), 1);
    EXPECT_EQ(m.yukaUnitWeight[0][0], 640.0);
    EXPECT_EQ(TextView(o.shindanshiMei), u"前の診断士");
    EXPECT_EQ(TextView(o.shokenJiban), u"前の家の所見");
}

// Room names: a blank ends the name, single- and double-byte characters are read in full.
TEST_F(OldDataFileTest, RoomNames) {
    const std::string house = Slurp(Data("one_of_each.kz3"));
    struct Case {
        std::string bytes;
        std::u16string name;
    } cases[] = {
        {"Room1", u"Room1"},
        {"\x98\x61\x8E\xBA", u"和室"},
        {"\xB1\xB2\xB3 \xB4", u"ｱｲｳ"}, // fourth byte a blank
        {std::string(40, 'W'), std::u16string(40, u'W')},
        {"", u""},
    };
    for (const Case& c : cases) {
        std::string bytes = house;
        std::string field = c.bytes + std::string(40 - c.bytes.size(), '\0');
        bytes.replace(MOJI_NAME, 40, field);
        ASSERT_EQ(OpenBytes(bytes), 1);
        EXPECT_EQ(TextView(m.moji[1][1][0].name), c.name);
    }
}

// Structural damage is refused as in the current format, and the open house stays as it was.
TEST_F(OldDataFileTest, DamagedFilesAreRefusedWithoutHarm) {
    const std::string good = Slurp(Data("one_of_each.kz3"));
    const std::size_t marker = good.find(std::string("[kihon]\0", 8));
    ASSERT_NE(marker, std::string::npos);
    auto patched = [&](std::size_t at, std::string_view with) {
        std::string b = good;
        b.replace(at, with.size(), with);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut inside the library", good.substr(0, 1000)},
        {"cut inside the grid", good.substr(0, GRID + 100)},
        {"cut inside the records", good.substr(0, RECORDS + 10)},
        {"cut inside the settings", good.substr(0, marker + 2000)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"a count of 301", patched(COUNTS + 5, "  301")},
        {"a negative count", patched(COUNTS, "   -1")},
        {"a grid index of 200 in a record", patched(RECORDS + 5, "  200")},
        {"a damaged marker", patched(marker, "[kihoN]")},
        {"a current plan of 3", patched(marker + 8, "    3")},
        {"a storey value of 3 in plan 1", patched(marker + KAISUU_1, "    3")},
    };
    CopyText(o.shozaichi, u"開いている家");
    m.kabeCount[0][0] = 1;
    m.kabe[0][0][0] = Wall(1, 1, 2, 1);
    doc->editor.filePath = "/home/u/open.kzm";
    const std::string before = WriteDataFile(*doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OpenBytes(c.bytes), 0);
        EXPECT_TRUE(WriteDataFile(*doc) == before);
        EXPECT_EQ(doc->editor.filePath, "/home/u/open.kzm");
    }
    ASSERT_EQ(prompter.asked().size(), std::size(cases));
    for (const auto& q : prompter.asked()) {
        EXPECT_EQ(q.text, "データが異常です。\n\n読み込みを中止します。");
        EXPECT_EQ(q.caption, "読込ファイルエラー");
        EXPECT_EQ(q.icon, PromptIcon::Question);
    }
}

// The signature and the extension choose this reader; letter case of the extension does not matter.
TEST_F(OldDataFileTest, OnlyKz3FilesAreReadAsThePreviousFormat) {
    const std::string house = Slurp(Data("one_wall.kz3"));
    EXPECT_EQ(OpenBytes(house, "HOUSE.KZ3"), 1);
    EXPECT_EQ(m.kabeCount[0][0], 1);
    EXPECT_TRUE(prompter.asked().empty());
    EXPECT_EQ(OpenBytes(house, "house.kzm"), 0);
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].text, "読み込み出来ないファイルです。");
}

} // namespace
