/*
 * Tests the data file writer and reader by writing documents to bytes, checking fields at fixed
 * offsets, and reading the bytes back. The fixture gives each test a started document. Its Read
 * helper resets the target the way a load does, skips the signature and passes the rest to
 * ReadDataFile; ReadBack also expects the read to succeed. Small helpers build UTF-16LE fields and
 * NUL-ended rows, and report where two files first differ. The tests cover the untitled layout,
 * record and library offsets, settings encodings, a whole-house round trip, the reader's own
 * rules, refusal of structural damage, and a decimal-comma locale.
 */
#include "model/DataFile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "RichHouse.h"
#include "model/Reset.h"

namespace {

// Size of the file written for the untitled started document. Other tests add per-record bytes to
// it: one column and one wall give EMPTY_FILE + 45 + 144 + 13.
constexpr std::size_t EMPTY_FILE = 45716;
// With no records the settings marker sits exactly here; each record line pushes the settings
// section further back by its length.
constexpr std::size_t RECORDS = 12002; // behind signature, library rows, grid and counts
// Length of the settings section when there are no records. It is checked against
// FixedSettingsBytes, and the damage test counts back from the file's end with it to find the
// marker.
constexpr std::size_t SETTINGS_FIXED = 33714;

// n bytes of a UTF-16LE text field: the text, then zeros.
std::string W(std::u16string_view text, std::size_t n) {
    std::string s;
    // Each UTF-16 unit goes out low byte first, so u"T1" becomes 'T', 0, '1', 0.
    for (char16_t c : text) {
        s += static_cast<char>(c & 0xFF);
        s += static_cast<char>(c >> 8);
    }
    // The resize pads with zeros up to n, and would also cut a text whose bytes exceed n.
    s.resize(n, '\0');
    return s;
}

// Settings rows end in a NUL, so expected row bytes are built with this.
std::string Nul(std::string s) {
    return s + std::string(1, '\0');
}

// Where two files first differ, with the bytes around it; empty when they are the same.
std::string Difference(const std::string& a, const std::string& b) {
    if (a == b)
        return "";
    // i stops at the first unequal byte; if one string is a prefix of the other, it stops at the
    // shorter size.
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    auto around = [&](const std::string& s) {
        // The window starts 8 bytes before the difference, or at 0, and shows up to 24 bytes;
        // substr clips it at the end of the string.
        std::size_t from = i < 8 ? 0 : i - 8;
        std::string quoted = "\"";
        quoted += s.substr(from, 24);
        quoted += '"';
        return quoted;
    };
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at " +
           std::to_string(i) + ": " + around(a) + " vs " + around(b);
}

class DataFileTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    // The started document's settings rows are what the start-up reset leaves, which the
    // untitled-layout test checks byte by byte.
    std::unique_ptr<Document> doc = StartedDocument(port);

    // Reads bytes the way the open command does: into a document that has had the reset before a load.
    ReadStatus Read(const std::string& bytes, Document& into) {
        // The reset's output goes to a null port, so reading in tests shows nothing on the
        // recording port.
        NullMainWindowPort quiet;
        ResetModel(into, quiet, RESET_BEFORE_LOAD);
        // Offsets in the tests are of the whole file, while the reader is handed the bytes after
        // the signature.
        ByteReader in(std::string_view(bytes).substr(SIGNATURE_BYTES));
        return ReadDataFile(into, in);
    }
    std::unique_ptr<Document> ReadBack(const std::string& bytes) {
        auto loaded = StartedDocument(port);
        ReadStatus status = Read(bytes, *loaded);
        // A failed read prints its reason beside the failure.
        EXPECT_TRUE(status.ok) << status.reason;
        return loaded;
    }
};

TEST_F(DataFileTest, UntitledHouseHasTheSizeAndOffsetsOfTheFormat) {
    EXPECT_EQ(FixedSettingsBytes(), static_cast<int>(SETTINGS_FIXED));
    std::string f = WriteDataFile(*doc);
    ASSERT_EQ(f.size(), EMPTY_FILE);
    // The file opens with a 4-byte signature, "zkm" and a NUL; the library rows begin right behind
    // it.
    EXPECT_EQ(f.substr(0, 4), std::string("zkm\0", 4));
    // Mud row 2 (6 + 8 + 8 + 4 + 66 = 96 bytes a row, from offset 4): "T1", 2.4 kN, 480, multiplier 0.
    EXPECT_EQ(f.substr(4 + 2 * 96, 96), W(u"T1", 10) + "    2400" + "  480000" + "   0" + W(u"4～5cm", 66));
    EXPECT_EQ(f.substr(11454, 8), "     910"); // module, behind the 6250 library and 5200 grid bytes
    // Twelve zero counts of 5 characters each, 60 bytes from offset 11462, stand for a house
    // without elements.
    std::string noElements;
    for (int k = 0; k < 12; ++k)
        noElements += "    0";
    EXPECT_EQ(f.substr(11462, 60), noElements);
    // The untitled house has no record lines, so the 8-byte marker "[kihon]" and its NUL start at
    // RECORDS.
    EXPECT_EQ(f.substr(RECORDS, 8), std::string("[kihon]\0", 8));
    // Row 2 as the start-up reset leaves it: curPlan, shindanHouSub, shindanHou 1, hitsuyouHou 2, and four 0.
    EXPECT_EQ(f.substr(RECORDS + 8, 41), Nul("    0    0    1    2    0    0    0    0"));
    // Row 24: two storeys on every plan.
    EXPECT_EQ(f.substr(RECORDS + 1659, 18), Nul("    1") + Nul("    1") + Nul("    1"));
}

TEST_F(DataFileTest, RowsOfTheSettingsTableAreInFileOrder) {
    // Entry i carries row i + 1, so the table has no gap or duplicate and lists rows in file
    // order.
    for (int i = 0; i < SETTINGS_ROW_COUNT; ++i)
        EXPECT_EQ(SETTINGS_ROWS[i].row, i + 1);
}

TEST_F(DataFileTest, RecordLinesAndLibraryRowsSitWhereTheFormatPutsThem) {
    Model& m = doc->model;
    CopyText(m.sujiYouso[12].kigou, u"Ｓ９");
    m.sujiYouso[12].shindanSenyou = 1;
    m.menzaiYouso[43].hyouji = 3;

    HashiraRec h = Column(3, 4, 2, 1);
    h.zaishu = 1, h.danmenX = 2, h.danmenY = 3, h.rekka = 2;
    Add(m, 0, 0, h);
    KabeRec k = Wall(1, 2, 5, 2);
    k.shurui = 1, k.ishou = 3, k.sodeHidari = 0.455, k.naigai = 1, k.suji = 4, k.tanbu = 2, k.tsuchi = 3;
    k.menzai1 = 14, k.menzai2 = 43, k.rdDoubuchi = 1, k.takasa = 2.73, k.rekka = 2;
    k.omosa = 2, k.omosaValue = 1500.0;
    Add(m, 0, 0, k);

    std::string f = WriteDataFile(*doc);
    ASSERT_EQ(f.size(), EMPTY_FILE + 45 + 144 + 13);
    // Brace row 12 at 4 + 6 × 96 + 12 × 98; face row 43 at 4 + 6 × 96 + 13 × 98 + 43 × 100.
    EXPECT_EQ(f.substr(1756, 10), W(u"Ｓ９", 10));
    // Offset 30 of the brace row holds shindanSenyou as a two-character field.
    EXPECT_EQ(f.substr(1756 + 30, 2), " 1");
    // Face row 43 starts at 4 + 576 + 1274 + 4300 = 6154; hyouji 3 is the second two-character
    // field at offset 30.
    EXPECT_EQ(f.substr(6154 + 30, 4), " 0 3");
    // Counts of plan 0, floor 0: one column, one wall.
    EXPECT_EQ(f.substr(11462, 15), "    1    1    0");
    // danmen 2 + 16 × 3 = 50.
    EXPECT_EQ(f.substr(RECORDS, 45), "    0    3    4    2    1    0    1   50    2");
    EXPECT_EQ(f.substr(RECORDS + 45, 144), "    0    1    2    5    2    1    0    3"
                                           "  0.455  0.000"
                                           "    1    0    4    2    0    3   14   43    0    1"
                                           "  2.730  0.000  0.000  0.000  0.000"
                                           "    2");
    // Row 91 for the one wall: a weight of 1500 N/㎡ keeps the field's 7 characters by giving up a decimal.
    const std::size_t settings = RECORDS + 45 + 144;
    // The settings offsets shift by the 45 + 144 bytes of the two record lines.
    EXPECT_EQ(f.substr(settings + 5769, 13), Nul("    21500.00"));

    auto back = ReadBack(f);
    const HashiraRec& h2 = back->model.hashira[0][0][0];
    // The stored 50 splits back into danmenX 2 and danmenY 3, as 50 = 2 + 16 × 3.
    EXPECT_EQ(h2.danmenX, 2);
    EXPECT_EQ(h2.danmenY, 3);
    EXPECT_DOUBLE_EQ(back->model.kabe[0][0][0].omosaValue, 1500.0);
    EXPECT_EQ(back->model.sujiYouso[12].shindanSenyou, 1);
}

TEST_F(DataFileTest, SettingsRowsHaveTheirOffsetsAndEncodings) {
    Overview& o = doc->overview;
    o.snowDepth = 1.5;
    o.jiban = 2;
    o.jibanNanjaku = 1;
    doc->model.kaisuu[0] = 2, doc->model.kaisuu[1] = 0, doc->model.kaisuu[2] = 1;
    doc->model.kaidaka[2][1] = 3.125;
    CopyText(o.shindanshiFax, u"fax-0123456789-abcdefghijklmnopqrstuvwx"); // 39 characters
    YukaTriRec t{};
    t.tsuika = 12.5;
    t.koubai = 0.4;
    Add(doc->model, 2, 1, t);

    std::string f = WriteDataFile(*doc);
    const std::size_t s = RECORDS + 52; // the triangle's line
    // The floor triangle adds a 52-byte line and 28 settings bytes.
    ASSERT_EQ(f.size(), EMPTY_FILE + 52 + 28);
    EXPECT_EQ(f.substr(s + 1625, 17), Nul("            1500"));                    // row 22, K17
    EXPECT_EQ(f.substr(s + 1659, 18), Nul("    2") + Nul("    0") + Nul("    1")); // row 24
    EXPECT_EQ(f.substr(s + 1986, 6), Nul("   10"));                                // row 33: 2 + 8 × 1
    // Field 7 of row 69 is plan 2 floor 1, as 2 × 3 + 1 = 7; 3.125 is stored scaled by 1000.
    EXPECT_EQ(f.substr(s + 4582 + 7 * 17, 17), Nul("            3125"));           // row 69, plan 2 floor 1
    // Rows 91..93 at 5769: the triangle's row 93, then the 108 bytes of unit weights, then row 101.
    EXPECT_EQ(f.substr(s + 5769, 20), Nul("    0  0.000  0.400"));
    EXPECT_EQ(f.substr(s + 5789, 6), Nul("  600"));
    EXPECT_EQ(f.substr(s + 5789 + 108, 8), Nul(" 12.500"));
    // Row 119: the first 17 characters of the fax, no NUL; row 207 at the end: the whole text.
    // Row 119 follows row 113 (N6 at 6863 plus the per-record bytes) and rows 114..118 (34 + 66 + 258 + 258 + 34).
    EXPECT_EQ(f.substr(s + 6863 + 28 + 6 + 650, 34), W(u"fax-0123456789-ab", 34));
    // The whole 39-character fax is kept in row 207, the last 258 bytes of the file.
    EXPECT_EQ(f.substr(f.size() - 258, 258), W(u"fax-0123456789-abcdefghijklmnopqrstuvwx", 258));

    auto back = ReadBack(f);
    EXPECT_EQ(back->overview.jiban, 2);
    EXPECT_EQ(back->overview.jibanNanjaku, 1);
    EXPECT_DOUBLE_EQ(back->overview.snowDepth, 1.5);
    EXPECT_DOUBLE_EQ(back->model.yukaTri[2][1][0].tsuika, 12.5);
    EXPECT_EQ(TextView(back->overview.shindanshiFax), u"fax-0123456789-abcdefghijklmnopqrstuvwx");
}

TEST_F(DataFileTest, WholeHouseComesBackByteForByte) {
    // rich::House fills six records of each kind, with Japanese texts and negative and colour
    // values.
    auto house = rich::House(port);
    std::string f = WriteDataFile(*house);
    // 6 records of each kind (755 bytes of lines and settings each, see the record sizes).
    EXPECT_EQ(f.size(), EMPTY_FILE + 6 * 755);
    auto back = ReadBack(f);
    // Writing the read-back document again gives the same bytes; on a mismatch, Difference names
    // the first differing offset.
    EXPECT_EQ(Difference(WriteDataFile(*back), f), "");

    EXPECT_EQ(back->editor.curPlan, 1);
    EXPECT_EQ(back->model.kabeCount[0][0], 2);
    EXPECT_EQ(back->model.senCount[2][2], 1);
    EXPECT_EQ(TextView(back->model.moji[1][1][0].name), u"和室 6帖（南）");
    EXPECT_EQ(TextView(back->overview.shozaichi), rich::Japanese(3, 0));
    EXPECT_EQ(TextView(back->model.menzaiYouso[43].meishou), u"構造用パネル（ＯＳＢ）");
    EXPECT_DOUBLE_EQ(back->model.sen[0][0][1].oy2, -99.999);
    EXPECT_EQ(back->model.sen[0][0][1].color, 0x00FF8040);
    EXPECT_DOUBLE_EQ(back->model.yukaRect[2][0][0].kaju, 1300.0);
    EXPECT_DOUBLE_EQ(back->model.yukaUnitWeight[3][2], 97 * 10 + 2 + 1);
}

// Bytes of a written file changed in place.
std::string Patched(std::string f, std::size_t at, std::string_view bytes) {
    // The replacement has the same length as the bytes it covers, so the file size and every later
    // offset stay unchanged.
    f.replace(at, bytes.size(), bytes);
    return f;
}

TEST_F(DataFileTest, ReaderKeepsThePartsRulesOfWhatComesBack) {
    Model& m = doc->model;
    MojiRec long41{};
    // 41 characters; the reader keeps only the first 40.
    CopyText(long41.name, u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらり"); // 41
    Add(m, 0, 0, long41);
    HariRec hari{};
    hari.zokusei3 = 7;
    Add(m, 0, 0, hari);
    YukaRectRec heavyRoof{};
    heavyRoof.shiyou = 4; // 重い屋根
    heavyRoof.omosa = 2;
    Add(m, 0, 0, heavyRoof);
    // Symbols with a blank or more than four characters: the reader cuts at the blank and keeps at
    // most four characters.
    CopyText(m.tsuchiYouso[2].kigou, u"AB C");
    CopyText(m.tsuchiYouso[3].kigou, u"ABC D");
    CopyText(m.tsuchiYouso[4].kigou, u"ABCDEF");
    // A stored unit weight of 0 leaves the value already in memory, 777 below, in place.
    m.yukaUnitWeight[1][2] = 0.0;
    Overview& o = doc->overview;
    // Out-of-range settings that the reader replaces: setsugouRefine 0 reads as 1, yousoNashiZero
    // 5 and shindanHouSub 3 read as 0.
    o.setsugouRefine = 0;
    o.yousoNashiZero = 5;
    o.shindanHouSub = 3;
    CopyText(o.sonotaMidashi[1], u" 見出し");
    CopyText(o.sonotaHonbun[2], u"本文");

    std::string f = WriteDataFile(*doc);
    // A two-character symbol with characters of an earlier text behind its NUL.
    f = Patched(f, 4 + 5 * 96 + 6, W(u"XY", 4));

    auto back = StartedDocument(port);
    // Values set before the read show which fields the reader leaves alone; Read is used rather
    // than ReadBack so they are not replaced by a fresh document.
    back->model.yukaUnitWeight[1][2] = 777.0;
    CopyText(back->overview.sonotaMidashi[1], u"前の見出し");
    CopyText(back->overview.sonotaHonbun[2], u"前の本文");
    back->model.hari[0][0][0].zokusei3 = 9;
    ASSERT_TRUE(Read(f, *back).ok);

    Model& b = back->model;
    EXPECT_EQ(TextLength(b.moji[0][0][0].name), 40u);
    EXPECT_EQ(b.hari[0][0][0].zokusei3, 9) << "not stored, so left as it was";
    // A heavy-roof rectangle stored with omosa 2 comes back with omosa 1.
    EXPECT_EQ(b.yukaRect[0][0][0].omosa, 1);
    EXPECT_EQ(TextView(b.tsuchiYouso[2].kigou), u"AB");
    EXPECT_EQ(TextView(b.tsuchiYouso[3].kigou), u"ABC");
    EXPECT_EQ(TextView(b.tsuchiYouso[4].kigou), u"ABCD");
    EXPECT_EQ(TextView(b.tsuchiYouso[5].kigou), u"T4");
    EXPECT_DOUBLE_EQ(b.yukaUnitWeight[1][2], 777.0) << "a 0 keeps the unit weight in memory";
    // Row 2 of the unit weights holds 1500 in the written file, and it comes back.
    EXPECT_DOUBLE_EQ(b.yukaUnitWeight[2][2], 1500.0);
    EXPECT_EQ(back->overview.setsugouRefine, 1);
    EXPECT_EQ(back->overview.yousoNashiZero, 0);
    EXPECT_EQ(back->overview.shindanHouSub, 0);
    EXPECT_EQ(TextView(back->overview.sonotaMidashi[1]), u"前の見出し") << "a leading blank keeps the old text";
    EXPECT_EQ(TextView(back->overview.sonotaHonbun[2]), u"本文");
    EXPECT_EQ(TextView(back->overview.sonotaHonbun[0]), u"") << "the empty text replaces";
}

TEST_F(DataFileTest, StoreyValuesAboveTwoOnTheFirstPlanBecomeTwoEverywhere) {
    std::string f = WriteDataFile(*doc);
    // Storeys 3 on plan 0, then 1 and 0, come back as 2 on all three plans.
    f = Patched(f, RECORDS + 1659, Nul("    3") + Nul("    1") + Nul("    0"));
    auto back = ReadBack(f);
    EXPECT_EQ(back->model.kaisuu[0], 2);
    EXPECT_EQ(back->model.kaisuu[1], 2);
    EXPECT_EQ(back->model.kaisuu[2], 2);
}

TEST_F(DataFileTest, RowNumbersOutsideTheirTablesAreKeptAsStored) {
    KabeRec k = Wall(0, 0, 1, 0);
    k.tsuchi = 99, k.menzai1 = -5, k.menzai2 = 44, k.suji = 12;
    Add(doc->model, 1, 2, k);
    YukaRectRec r{};
    r.shiyou = 25;
    Add(doc->model, 1, 2, r);
    YukashiyouRectRec s{};
    s.shiyouHiuchi = 9999;
    Add(doc->model, 1, 2, s);

    auto back = ReadBack(WriteDataFile(*doc));
    const KabeRec& k2 = back->model.kabe[1][2][0];
    EXPECT_EQ(k2.tsuchi, 99);
    EXPECT_EQ(k2.menzai1, -5);
    EXPECT_EQ(back->model.yukaRect[1][2][0].shiyou, 25);
    EXPECT_EQ(back->model.yukashiyouRect[1][2][0].shiyouHiuchi, 9999);
    // Indices kept as stored point at no table row, so TableRow gives nullptr for them.
    EXPECT_EQ(TableRow(back->model.tsuchiYouso, k2.tsuchi), nullptr);
    EXPECT_EQ(TableRow(back->model.menzaiYouso, k2.menzai1), nullptr);
}

// Structural damage the reader refuses; the open service turns each into the damaged-file message.
TEST_F(DataFileTest, StructuralDamageIsRefused) {
    auto house = rich::House(port);
    const std::string good = WriteDataFile(*house);
    // Counts back from the end: the fixed settings plus the six records' 13 + 28 + 28 settings
    // bytes give the marker's offset.
    const std::size_t settings = good.size() - (SETTINGS_FIXED + 6 * (13 + 28 + 28));
    ASSERT_EQ(good.substr(settings, 8), std::string("[kihon]\0", 8));
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut in the library", good.substr(0, 100)},
        {"cut in the grid", good.substr(0, 7000)},
        {"cut in the counts", good.substr(0, 11500)},
        {"cut in the records", good.substr(0, RECORDS + 10)},
        {"cut before the settings", good.substr(0, settings)},
        {"cut in the settings", good.substr(0, good.size() - 100)},
        {"cut by one byte", good.substr(0, good.size() - 1)},
        {"count of 301", Patched(good, 11462 + 5, "  301")},
        {"count of -1", Patched(good, 11462 + 60 * 4 + 10, "   -1")},
        {"grid index of 200", Patched(good, RECORDS + 5, "  200")},
        {"negative grid index", Patched(good, RECORDS + 45 * 6 + 10, "   -1")},
        {"wrong marker", Patched(good, settings, "[kihon2")},
        {"current plan 3", Patched(good, settings + 8, "    3")},
        {"storeys of plan 1", Patched(good, settings + 1659 + 6, "    5")},
        {"negative storeys of plan 0", Patched(good, settings + 1659, "   -1")},
    };
    // Each case reads into its own new document, so a partial read from one case cannot show in
    // another.
    for (const Case& c : cases) {
        auto into = StartedDocument(port);
        ReadStatus status = Read(c.bytes, *into);
        EXPECT_FALSE(status.ok) << c.what;
        EXPECT_FALSE(status.reason.empty()) << c.what;
        // ForEachKind visits every record kind, and every plan and floor count must stay 0 after a
        // refused read.
        ForEachKind(into->model, [&](auto kind) {
            for (int p = 0; p < PLAN_COUNT; ++p)
                for (int f = 0; f < MAX_FLOORS; ++f)
                    EXPECT_EQ(kind.count[p][f], 0) << c.what << ": no count claims records that were not read";
        });
    }
}

// glibc keeps what it parsed of LOCPATH for the rest of the process when it loads a locale from there; that memory
// is not ours to free, so the leak check looks away while a locale is loaded.
struct LocaleCall {
#if defined(__SANITIZE_ADDRESS__)
    // The leak check stays off from the guard's construction to its destruction, which covers the
    // locale load between them.
    LocaleCall() {
        __lsan_disable();
    }
    ~LocaleCall() {
        __lsan_enable();
    }
#endif
};

// Builds a German locale (decimal comma) in a temporary folder, as the program may find one on a user's machine.
bool UseCommaLocale(const std::filesystem::path& dir) {
    const char* name = "de_DE.UTF-8";
    // If the system already has the locale, no localedef runs and LOCPATH stays unset.
    if (!std::setlocale(LC_ALL, name)) {
        // localedef compiles the locale into the temporary folder with its output discarded; if it
        // fails, the test skips.
        std::string cmd = "localedef -i de_DE -f UTF-8 " + (dir / name).string() + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0)
            return false;
        // LOCPATH points glibc at the folder, so the second setlocale finds the compiled locale.
        setenv("LOCPATH", dir.c_str(), 1);
        [[maybe_unused]] LocaleCall guard;
        if (!std::setlocale(LC_ALL, name))
            return false;
    }
    {
        [[maybe_unused]] LocaleCall guard;
        // The C++ global locale is also set, so stream formatting sees the decimal comma as well
        // as printf.
        std::locale::global(std::locale(name));
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    // The check passes only when printf really writes "1,5", so a locale that loads without a
    // comma counts as a failure.
    return std::string(buf) == "1,5";
}

TEST_F(DataFileTest, DecimalCommaLocaleChangesNoByte) {
    auto house = rich::House(port);
    // Reference bytes written in the C locale, before any locale change.
    const std::string inC = WriteDataFile(*house);

    // The process id in the folder name keeps two test runs from sharing or deleting each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("yota-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    bool comma = UseCommaLocale(dir);
    std::string written, rewritten;
    if (comma) {
        written = WriteDataFile(*house);
        rewritten = WriteDataFile(*ReadBack(written));
    }
    {
        [[maybe_unused]] LocaleCall guard;
        // The classic and C locales come back before any assertion or skip, so later tests format
        // numbers with a decimal point.
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    unsetenv("LOCPATH");
    std::filesystem::remove_all(dir);
    // The skip comes only after the folder is removed and LOCPATH is unset.
    if (!comma)
        GTEST_SKIP() << "no decimal-comma locale could be made (localedef of the locales package)";
    EXPECT_EQ(Difference(written, inC), "");
    EXPECT_EQ(Difference(rewritten, inC), "");
}

} // namespace
