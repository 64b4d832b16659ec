// Writing and reading the settings section by its row table; the per-record rows by the entry layouts.
#include "model/SettingsSection.h"

#include "model/HouseLayout.h"
#include "model/SettingsRows.h"
#include "state/Document.h"

namespace {

// Eight bytes: the explicit length keeps the trailing NUL in the view, so it is written and
// compared too.
constexpr std::string_view MARKER{"[kihon]\0", 8};

// A 重い屋根 region (shiyou 4) always reads with omosa 1, whatever was stored.
constexpr int OMOI_YANE = 4;

// Each record's entry writes its fields through the layout writer, then one NUL closes that
// record.
void WritePerRecordRow(ByteWriter& w, Model& m, SettingFormat format) {
    LayoutWriter out{w};
    EachPerRecordEntry(m, format, [&](const auto& r, auto entry) {
        entry(out, r);
        w.Nul();
    });
}

void ReadPerRecordRow(ByteReader& in, Model& m, SettingFormat format, const HouseFormat& house) {
    LayoutReader field{in, house};
    // Only the rectangle and triangle weight rows get the omosa override; walls and the tsuika
    // rows keep what was read.
    const bool weights = format == SettingFormat::RectWeights || format == SettingFormat::TriWeights;
    EachPerRecordEntry(m, format, [&](auto& r, auto entry) {
        entry(field, r);
        if (house.perRecordNul)
            in.Take(1);
        // A 重い屋根 region always reads with omosa 1 (軽い), as stored files have it.
        if constexpr (requires { r.shiyou; })
            if (weights && r.shiyou == OMOI_YANE)
                r.omosa = OMOSA_KARUI;
    });
}

// At most size − 1 code units, then NULs to the end: with size 5, "abcdef" stores "abcd" and "ab"
// stores "ab" and three NULs.
void StoreFieldText(const FieldRef& ref, std::u16string_view text) {
    std::size_t n = text.size() < ref.size - 1 ? text.size() : ref.size - 1;
    for (std::size_t i = 0; i < ref.size; ++i)
        ref.text[i] = i < n ? text[i] : u'\0';
}

// Runs once every repetition of a row is read. ShindanHouSubZero and KaisuuClamp apply in either
// format, the other two only when the format forces the current rules. The clamp looks at plan 0
// alone: storeys {3, 1, 0} become {2, 2, 2}.
void ApplyRowRule(FileState& doc, SettingRule rule, bool forceCurrentRules) {
    switch (rule) {
    case SettingRule::ShindanHouSubZero:
        doc.overview.shindanHouSub = 0;
        break;
    case SettingRule::KaisuuClamp:
        if (doc.model.kaisuu[0] > 2)
            for (int& k : doc.model.kaisuu)
                k = 2;
        break;
    case SettingRule::SetsugouRefineOne:
        if (forceCurrentRules)
            doc.overview.setsugouRefine = 1;
        break;
    case SettingRule::YousoNashiZeroZero:
        if (forceCurrentRules)
            doc.overview.yousoNashiZero = 0;
        break;
    default:
        break;
    }
}

// Calls f(field, ref) for the fields of every repetition of a row, in file order, while f returns true; returns
// whether it went through.
template <class F> bool EachField(FileState& doc, const SettingRow& row, F&& f) {
    for (int k = 0; k < row.repeat; ++k)
        for (const SettingField& field : row.fields) {
            if (field.format == SettingFormat::End)
                break;
            // Marker, Nul and per-record fields have no access and get an empty FieldRef, so the
            // callback must not dereference it for them.
            if (!f(field, field.access ? field.access(doc, k) : FieldRef{}))
                return false;
        }
    return true;
}

} // namespace

// Writes all rows whatever format the file was read in; the callback always returns true, so no
// row stops early.
void WriteSettingsSection(ByteWriter& w, FileState& doc) {
    for (const SettingRow& row : SETTINGS_ROWS)
        EachField(doc, row, [&](const SettingField& field, const FieldRef& ref) {
            switch (field.format) {
            case SettingFormat::Marker:
                w.Raw(MARKER);
                break;
            case SettingFormat::Int:
                // Jiban 3 with jibanNanjaku 1 goes out as 11, widened to long long before the
                // multiply; the reader splits 11 back into 11 % 8 = 3 and 11 / 8 = 1.
                if (row.rule == SettingRule::JibanPacked)
                    w.Int(static_cast<long long>(doc.overview.jiban) + 8LL * doc.overview.jibanNanjaku, 5);
                else
                    w.Int(*ref.i, field.width);
                break;
            case SettingFormat::Kilo:
                w.Kilo(*ref.d, field.width);
                break;
            case SettingFormat::Real0:
                w.Real(*ref.d, field.width, 0);
                break;
            case SettingFormat::Real3:
                w.Real(*ref.d, field.width, 3);
                break;
            case SettingFormat::Text:
                w.Text(ref.text, ref.size, field.width);
                break;
            case SettingFormat::Nul:
                w.Nul();
                break;
            default:
                // The per-record rows: their length follows from the record counts, not from the
                // field's width.
                WritePerRecordRow(w, doc.model, field.format);
                break;
            }
            return true;
        });
}

ReadStatus ReadSettingsSection(FileState& doc, ByteReader& in, const HouseFormat& format) {
    for (const SettingRow& row : SETTINGS_ROWS) {
        // Rows from settingsEndRow on are not in this format's file; they keep the values in
        // memory.
        if (row.row >= format.settingsEndRow)
            break;
        bool marked = EachField(doc, row, [&](const SettingField& field, const FieldRef& ref) {
            switch (field.format) {
            case SettingFormat::Marker:
                // The only case that returns false: EachField stops and the row fails as unmarked.
                return in.Take(MARKER.size()) == MARKER;
            case SettingFormat::Int: {
                int v = FieldInt(in.Take(5));
                if (row.rule == SettingRule::JibanPacked) {
                    doc.overview.jiban = v % 8;
                    doc.overview.jibanNanjaku = v / 8;
                } else {
                    *ref.i = v;
                }
                break;
            }
            case SettingFormat::Kilo:
                *ref.d = FieldReal(in.Take(static_cast<std::size_t>(field.width))) / 1000.0;
                break;
            case SettingFormat::Real0:
            case SettingFormat::Real3: {
                double v = FieldReal(in.Take(static_cast<std::size_t>(field.width)));
                // Under ZeroKeeps a 0 in the file leaves the unit weight already in memory.
                if (row.rule != SettingRule::ZeroKeeps || v != 0.0)
                    *ref.d = v;
                break;
            }
            case SettingFormat::Text: {
                std::u16string text = format.settingText(in, row, field.width);
                // Stored only while the reader is still ok, so a file cut short leaves the text as
                // it was.
                if (in.ok() && (row.rule != SettingRule::BlankKeeps || text.empty() || text[0] != u' '))
                    StoreFieldText(ref, text);
                break;
            }
            case SettingFormat::Nul:
                if (format.settingHasNul(row))
                    in.Take(1);
                break;
            default:
                ReadPerRecordRow(in, doc.model, field.format, format);
                break;
            }
            return true;
        });
        if (!marked)
            return ReadStatus::Fail("no settings marker at offset " + std::to_string(in.offset() - 8 + 4));
        if (!in.ok())
            return ReadStatus::Fail("file ends inside settings row " + std::to_string(row.row));
        ApplyRowRule(doc, row.rule, format.forceCurrentRules);
    }
    // The rest of the program indexes by these; a file that breaks them is damaged.
    if (doc.editor.curPlan < 0 || doc.editor.curPlan >= PLAN_COUNT)
        return ReadStatus::Fail("current plan " + std::to_string(doc.editor.curPlan) + " outside 0..2");
    // Storeys above 2 in plans 1 and 2 get here unclamped, since the clamp looks at plan 0 only.
    for (int p = 0; p < PLAN_COUNT; ++p)
        if (doc.model.kaisuu[p] < 0 || doc.model.kaisuu[p] > 2)
            return ReadStatus::Fail("storeys of plan " + std::to_string(p) + " outside 0..2");
    return {};
}
