// Everything a house file sets in a document, as text: the dump of the inspection tool and the tests' comparison of
// whole houses.
#include "model/HouseDump.h"

#include "model/SettingsRows.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "state/Document.h"

namespace {

// Counts code units up to the first NUL, but never past size, then converts them to UTF-8 and
// escapes newline, carriage return, quote and backslash so that a text stays on one line of the
// dump; a name a"b gives "a\"b".
std::string Quoted(const char16_t* text, std::size_t size) {
    std::size_t n = 0;
    while (n < size && text[n] != u'\0')
        ++n;
    std::string s = ToUtf8(std::u16string_view(text, n));
    std::string q = "\"";
    // Works byte by byte on the UTF-8 form: the bytes of a multi-byte character are all 0x80 or
    // above, so they never match these ASCII characters and pass through unchanged.
    for (char c : s) {
        if (c == '\n')
            q += "\\n";
        else if (c == '\r')
            q += "\\r";
        else if (c == '"' || c == '\\')
            q += std::string("\\") + c;
        else
            q += c;
    }
    return q + "\"";
}

// One line of name=value pairs, added to out when it ends.
class Fields {
public:
    // The line starts with head, and each call appends " name=value" and returns the same object
    // so that calls chain; nothing reaches out until the destructor runs.
    Fields(std::string& out, std::string head) : out_(out), line_(std::move(head)) {}
    Fields& operator()(const char* name, int v) { return Add(name, std::to_string(v)); }
    // Doubles go through FormatShortest, so values that differ in any bit print differently and
    // equal dumps mean equal numbers.
    Fields& operator()(const char* name, double v) { return Add(name, FormatShortest(v)); }
    // Passes the array's own length, so a text that fills its array with no NUL is still read only
    // inside the array.
    template <std::size_t N> Fields& operator()(const char* name, const char16_t (&t)[N]) {
        return Add(name, Quoted(t, N));
    }
    Fields& operator()(const char* name, const char16_t* t, std::size_t size) { return Add(name, Quoted(t, size)); }
    // The whole line is appended at destruction: a temporary Fields writes its line when its full
    // expression ends, so lines appear in the order those expressions finish.
    ~Fields() {
        out_ += line_;
        out_ += '\n';
    }

private:
    Fields& Add(const char* name, const std::string& v) {
        line_ += ' ';
        line_ += name;
        line_ += '=';
        line_ += v;
        return *this;
    }
    std::string& out_;
    std::string line_;
};

void Dump(const HashiraRec& r, Fields&& f) {
    f("yobi", r.yobi)("x", r.x)("y", r.y)("shurui", r.shurui)("kanamono", r.kanamono)("desumi", r.desumi)(
        "zaishu", r.zaishu)("danmenX", r.danmenX)("danmenY", r.danmenY)("rekka", r.rekka);
}
// Includes omosa and omosaValue, which the file keeps in the settings section's per-record
// entries, not in the wall's record line.
void Dump(const KabeRec& r, Fields&& f) {
    f("yobi", r.yobi)("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2)("shurui", r.shurui)(
        "tairyokunashi", r.tairyokunashi)("ishou", r.ishou)("sodeHidari", r.sodeHidari)("sodeMigi", r.sodeMigi)(
        "naigai", r.naigai)("sayuu", r.sayuu)("suji", r.suji)("tanbu", r.tanbu)("tasuki", r.tasuki)("tsuchi", r.tsuchi)(
        "menzai1", r.menzai1)("menzai2", r.menzai2)("luDoubuchi", r.luDoubuchi)("rdDoubuchi", r.rdDoubuchi)(
        "takasa", r.takasa)("sujiTakasa", r.sujiTakasa)("tsuchiTakasa", r.tsuchiTakasa)("luTakasa", r.luTakasa)(
        "rdTakasa", r.rdTakasa)("rekka", r.rekka)("omosa", r.omosa)("omosaValue", r.omosaValue);
}
void Dump(const HariRec& r, Fields&& f) {
    f("yobi", r.yobi)("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2)("zokusei1", r.zokusei1)("zokusei2", r.zokusei2)(
        "suuchi1", r.suuchi1)("suuchi2", r.suuchi2);
}
void Dump(const YagiriRec& r, Fields&& f) {
    f("yobi", r.yobi)("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2)("omosa", r.omosa)("katachi", r.katachi)(
        "omosaValue", r.omosaValue)("koubai", r.koubai)("takasa", r.takasa);
}
// Takes Fields by lvalue reference because the caller's parameter is a named object; the tail
// fields join the same line as the points of the rectangle or triangle.
template <class Yuka> void DumpYukaTail(const Yuka& r, Fields& f) {
    f("shiyou", r.shiyou)("gaishu", r.gaishu)("kaju", r.kaju)("omosa", r.omosa)("omosaValue", r.omosaValue)(
        "koubai", r.koubai)("tsuika", r.tsuika);
}
void Dump(const YukaRectRec& r, Fields&& f) {
    f("yobi", r.yobi)("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2);
    DumpYukaTail(r, f);
}
void Dump(const YukaTriRec& r, Fields&& f) {
    f("yobi", r.yobi)("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2)("x3", r.x3)("y3", r.y3);
    DumpYukaTail(r, f);
}
void Dump(const YukashiyouRectRec& r, Fields&& f) {
    f("yobi", r.yobi)("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2)("shiyouHiuchi", r.shiyouHiuchi);
}
void Dump(const YukashiyouTriRec& r, Fields&& f) {
    f("yobi", r.yobi)("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2)("x3", r.x3)("y3", r.y3)("shiyouHiuchi",
                                                                                              r.shiyouHiuchi);
}
void Dump(const MojiRec& r, Fields&& f) {
    f("yobi", r.yobi)("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2)("name", r.name);
}
void Dump(const KisoRec& r, Fields&& f) {
    f("yobi", r.yobi)("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2)("shurui", r.shurui);
}
void Dump(const SenRec& r, Fields&& f) {
    f("yobi", r.yobi)("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2)("ox1", r.ox1)("oy1", r.oy1)("ox2", r.ox2)(
        "oy2", r.oy2)("shurui", r.shurui)("color", r.color);
}
void Dump(const SenbunRec& r, Fields&& f) {
    f("x1", r.x1)("y1", r.y1)("x2", r.x2)("y2", r.y2)("zokusei", r.zokusei);
}

// Indexed by a counter that ForEachKind advances once per kind, so these twelve names must stay in
// ForEachKind's order, which is the record order and not the interleaved order of the counts.
const char* const KIND_NAMES[] = {"hashira",        "kabe",          "hari", "yagiri", "yukaRect", "yukaTri",
                                  "yukashiyouRect", "yukashiyouTri", "moji", "kiso",   "sen",      "senbun"};

// The variable of a row's field with its repeat index filled in: "model.kaidaka [k / 3][k % 3]" →
// "model.kaidaka[1][2]".
std::string FieldName(const char* name, int k) {
    std::string s = name;
    auto replace = [&](const std::string& from, const std::string& to) {
        // Each search starts again at the front; the loop still ends because the replacement holds
        // only digits and brackets, never the pattern itself.
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from))
            s.replace(at, from.size(), to);
    };
    // The pattern includes the blank before the bracket, so "kaidaka [k / 3][k % 3]" with k = 5
    // loses that blank and becomes "kaidaka[1][2]".
    replace(" [k / 3][k % 3]", "[" + std::to_string(k / 3) + "][" + std::to_string(k % 3) + "]");
    replace("[k / 5][k % 5]", "[" + std::to_string(k / 5) + "][" + std::to_string(k % 5) + "]");
    // With k = 2 this gives "[19]", and "[10 + k]" below gives "[12]".
    replace("[17 + k]", "[" + std::to_string(17 + k) + "]");
    replace("[10 + k]", "[" + std::to_string(10 + k) + "]");
    replace("[k]", "[" + std::to_string(k) + "]");
    // Repeat 0 keeps the name zouchiku, and repeat k from 1 on is shown as zouchikuYobi[k - 1], so
    // k = 1 gives zouchikuYobi[0].
    if (s == "overview.zouchiku" && k > 0)
        s = "overview.zouchikuYobi[" + std::to_string(k - 1) + "]";
    return s;
}

// Writes one line per repeat of each settings row, headed "row" and the row number; the fields of
// a row stop at the first End entry, and fields without an accessor are skipped.
void DumpSettings(std::string& out, FileState& doc) {
    for (const SettingRow& row : SETTINGS_ROWS) {
        for (int k = 0; k < row.repeat; ++k) {
            Fields line(out, "row " + std::to_string(row.row));
            for (const SettingField& field : row.fields) {
                if (field.format == SettingFormat::End)
                    break;
                if (!field.access)
                    continue;
                FieldRef ref = field.access(doc, k);
                std::string name = FieldName(field.name, k);
                // A packed row prints both jiban variables under their own names, once for each
                // accessible field of the row, instead of the accessor's single reference.
                if (row.rule == SettingRule::JibanPacked)
                    line("overview.jiban", doc.overview.jiban)("overview.jibanNanjaku", doc.overview.jibanNanjaku);
                else if (ref.i)
                    line(name.c_str(), *ref.i);
                else if (ref.d)
                    line(name.c_str(), *ref.d);
                else if (ref.text)
                    line(name.c_str(), ref.text, ref.size);
            }
        }
    }
}

} // namespace

std::string DumpHouse(const FileState& stored) {
    // The settings rows reach their variables through the same accessors as the readers, which write.
    FileState& doc = const_cast<FileState&>(stored);
    const Model& m = doc.model;
    std::string out;

    out += "# element library\n";
    // The loop counts 6, 13 and 44 match the stored library rows of the file layout; mud rows
    // print no shindanSenyou, as the file stores none for them.
    for (int i = 0; i < 6; ++i) {
        const YousoRec& r = m.tsuchiYouso[i];
        Fields(out, "tsuchiYouso[" + std::to_string(i) + "]")("kigou", r.kigou)("tairyoku", r.tairyoku)(
            "gousei", r.gousei)("kabeBairitsu", r.kabeBairitsu)("meishou", r.meishou);
    }
    for (int i = 0; i < 13; ++i) {
        const YousoRec& r = m.sujiYouso[i];
        Fields(out, "sujiYouso[" + std::to_string(i) + "]")("kigou", r.kigou)("tairyoku", r.tairyoku)(
            "gousei", r.gousei)("kabeBairitsu", r.kabeBairitsu)("shindanSenyou", r.shindanSenyou)("meishou", r.meishou);
    }
    for (int i = 0; i < 44; ++i) {
        const MenzaiYousoRec& r = m.menzaiYouso[i];
        Fields(out, "menzaiYouso[" + std::to_string(i) + "]")("kigou", r.kigou)("tairyoku", r.tairyoku)("gousei",
                                                                                                        r.gousei)(
            "kabeBairitsu", r.kabeBairitsu)("shindanSenyou", r.shindanSenyou)("hyouji", r.hyouji)("meishou", r.meishou);
    }

    // The module comes first on its own line, then one line per grid line holding the X and Y
    // positions and kinds of the same index.
    out += "# grid\nmodule=" + FormatShortest(m.module) + "\n";
    for (int i = 0; i < GRID_LINES; ++i)
        Fields(out, "grid[" + std::to_string(i) + "]")("toorishinX", m.toorishinX[i])(
            "toorishinXKind", m.toorishinXKind[i])("toorishinY", m.toorishinY[i])("toorishinYKind",
                                                                                  m.toorishinYKind[i]);

    out += "# elements\n";
    int kindIndex = 0;
    ForEachKind(m, [&](auto kind) {
        // The counter pairs each call with its name, e.g. the second kind visited prints as
        // "kabe".
        const char* name = KIND_NAMES[kindIndex++];
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int f = 0; f < MAX_FLOORS; ++f)
                for (int i = 0; i < kind.count[p][f]; ++i)
                    Dump(kind.table[p][f][i], Fields(out, "plan " + std::to_string(p) + " floor " + std::to_string(f) +
                                                              " " + name + "[" + std::to_string(i) + "]"));
    });

    out += "# settings\n";
    // Settings come last, the same order as the sections of the file.
    DumpSettings(out, doc);
    return out;
}
