// Writer and reader of the element library file.
#include "model/YousoFile.h"

#include <cmath>
#include <cstdint>

#include "model/FileFields.h"
#include "platform/Cp932.h"
#include "platform/Number.h"
#include "platform/Prompter.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "state/Model.h"

namespace {

constexpr char MAGIC[4] = {'z', 'd', '1', '\0'};
constexpr std::size_t SYMBOL_WIDTH = 5;
constexpr std::size_t SYMBOL_ROOM = 4; // the fifth byte is always NUL
constexpr std::size_t NAME_WIDTH = 32;
constexpr std::size_t REAL_WIDTH = 16;
constexpr std::size_t INT_WIDTH = 2;
constexpr int FIRST_FLOOR_USER_ROW = 17;  // yukaShiyou その他１
constexpr int FIRST_HIUCHI_USER_ROW = 10; // hiuchi その他１
constexpr int FLOOR_USER_ROWS = 5;
constexpr int FIRST_ALWAYS_FACE_ROW = 34;                    // No.35-45 are editable whatever 面材 says
constexpr int ALWAYS_SUJI_ROW_A = 9, ALWAYS_SUJI_ROW_B = 10; // No.10-11, the brace user rows

// The two kinds of text field; numbers take their codec from their type (double "%16li" of the thousandths, int
// "%2i").
enum class TextRole { Symbol, Name };

// ---- the layouts, walked by the writer and the reader

// A row of an element table; the face rows hold the drawing style too.
template <class V, class R> void ElementRow(V& v, R& r) {
    v(TextRole::Symbol, r.kigou);
    v(r.tairyoku);
    v(r.gousei);
    v(r.kabeBairitsu);
    v(r.shindanSenyou);
    if constexpr (requires { r.hyouji; })
        v(r.hyouji);
    v(TextRole::Name, r.meishou);
}

// The user rows その他１..５ of the floor tables, 床仕様 and 火打 side by side.
template <class V, class M> void FloorUserRows(V& v, M& model) {
    for (int i = 0; i < FLOOR_USER_ROWS; ++i) {
        v(TextRole::Name, model.yukaShiyouMei[FIRST_FLOOR_USER_ROW + i]); // cut at 31 characters on reading
        v(model.yukaShiyouBairitsu[FIRST_FLOOR_USER_ROW + i]);
        v(TextRole::Name, model.hiuchiMei[FIRST_HIUCHI_USER_ROW + i]);
        v(model.hiuchiBairitsu[FIRST_HIUCHI_USER_ROW + i]);
    }
}

// ---- writing

void PutText(std::string& out, std::u16string_view text, std::size_t room, std::size_t width) {
    std::string bytes = ToCp932(text, room);
    out += bytes;
    out.append(width - bytes.size(), '\0');
}

// "%16li" of the thousandths, rounded half up. Rounding v × 1000 + 0.5 toward zero, as older writers did, gives
// the same digits for every value that is not negative, but moves a stored negative value up by one thousandth on
// every save (-0.062 is written as -61); rounding down keeps it. The format holds thousandths that fit a signed
// 32-bit integer; a value beyond is stored as the nearest that does, and a value that is no number as 0.
void PutReal(std::string& out, double value) {
    double x = std::floor(value * 1000.0 + 0.5);
    long long n = 0;
    if (std::isnan(x))
        n = 0;
    else if (x >= static_cast<double>(INT32_MAX))
        n = INT32_MAX;
    else if (x <= static_cast<double>(INT32_MIN))
        n = INT32_MIN;
    else
        n = static_cast<long long>(x);
    out += FormatField(n, REAL_WIDTH);
}

struct FieldWriter {
    std::string& out;

    void operator()(double v) const { PutReal(out, v); }
    // "%2i"; a value outside -9..99 is stored as the nearest that fits the two columns.
    void operator()(int v) const { out += FormatField(v, INT_WIDTH); }
    template <std::size_t N> void operator()(TextRole kind, const char16_t (&text)[N]) const {
        if (kind == TextRole::Symbol)
            PutText(out, TextView(text), SYMBOL_ROOM, SYMBOL_WIDTH);
        else
            PutText(out, TextView(text), NAME_WIDTH, NAME_WIDTH);
    }
};

// ---- reading

// Takes the fields in order from the record, whose length the caller has checked.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    void operator()(double& v) { v = ParseDouble(Take(REAL_WIDTH)) / 1000.0; }
    void operator()(int& v) { v = static_cast<int>(ParseInt(Take(INT_WIDTH))); }
    template <std::size_t N> void operator()(TextRole kind, char16_t (&text)[N]) {
        if (kind == TextRole::Symbol)
            CopyText(text, Cp932Symbol(Take(SYMBOL_WIDTH)));
        else
            CopyText(text, FromCp932(UpToNul(Take(NAME_WIDTH))));
    }

private:
    std::string_view Take(std::size_t n) {
        std::string_view f = bytes_.substr(pos_, n);
        pos_ += n;
        return f;
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// One row read into rec when store is set; otherwise its bytes are passed over.
template <class Rec> void TakeRow(FieldReader& in, Rec& rec, bool store) {
    Rec r = rec;
    ElementRow(in, r);
    if (store)
        rec = r;
}

YousoReadResult Refuse(Prompter& prompter) {
    prompter.Ask("ヨタリム2012の\n\nデータファイルではありません。", "読み込みエラー", PromptIcon::Information,
                 PromptButtons::Ok);
    return YousoReadResult::Refused;
}

} // namespace

std::string YousoFileBytes(const LibraryEditState& edit, const Model& model) {
    std::string out(MAGIC, sizeof MAGIC);
    out.reserve(YOUSO_FILE_SIZE);
    FieldWriter field{out};
    for (const MenzaiYousoRec& r : edit.menzaiYousoEdit)
        ElementRow(field, r);
    for (const auto* table : {&edit.sujiYousoEdit, &edit.tsuchiYousoEdit})
        for (const YousoRec& r : *table)
            ElementRow(field, r);
    FloorUserRows(field, model);
    return out;
}

int WriteYousoFile(const std::string& path, const LibraryEditState& edit, const Model& model, Prompter& prompter) {
    const SaveStatus saved = SaveFileWithBackup(path, YousoFileBytes(edit, model));
    if (saved)
        return 1;
    prompter.Ask("保存できませんでした。\n\n" + path + "\n\n" + saved.reason, "保存エラー", PromptIcon::Error,
                 PromptButtons::Ok);
    return 0;
}

YousoReadResult ReadYousoData(std::string_view bytes, LibraryEditState& edit, Model& model, Prompter& prompter) {
    // The record has no length field: a short file would leave rows half read, so it is refused like a foreign one.
    if (bytes.size() < YOUSO_FILE_SIZE || bytes.substr(0, sizeof MAGIC) != std::string_view(MAGIC, sizeof MAGIC))
        return Refuse(prompter);
    FieldReader in(bytes.substr(sizeof MAGIC));
    for (int r = 0; r < MENZAI_YOUSO_COUNT; ++r)
        TakeRow(in, edit.menzaiYousoEdit[r], edit.cmcChecked || r >= FIRST_ALWAYS_FACE_ROW);
    for (int r = 0; r < SUJI_YOUSO_COUNT; ++r)
        TakeRow(in, edit.sujiYousoEdit[r], edit.cscChecked || r == ALWAYS_SUJI_ROW_A || r == ALWAYS_SUJI_ROW_B);
    for (int r = 0; r < TSUCHI_YOUSO_COUNT; ++r)
        TakeRow(in, edit.tsuchiYousoEdit[r], edit.ctcChecked);
    FloorUserRows(in, model);
    return YousoReadResult::Accepted;
}

YousoReadResult ReadYousoFile(const std::string& path, LibraryEditState& edit, Model& model, Prompter& prompter) {
    std::string bytes;
    std::string why;
    if (!ReadRegularFile(path, YOUSO_FILE_SIZE, bytes, why)) // a reader reads no further
        return Refuse(prompter);
    return ReadYousoData(bytes, edit, model, prompter);
}
