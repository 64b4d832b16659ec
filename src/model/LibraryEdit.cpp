// The library editor's working copies: filled from the live tables, shown as box texts, read back and applied.
#include "model/LibraryEdit.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "model/YousoFile.h"
#include "platform/DialogPort.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "state/Document.h"
#include "state/Model.h"

// Only the three element tables get working copies; the two brace direction tables are not
// touched. The floor rows have none: the editor shows and writes them straight from the model.
void CopyLibraryToEdit(const Model& model, LibraryEditState& edit) {
    std::copy(std::begin(model.tsuchiYouso), std::end(model.tsuchiYouso), edit.tsuchiYousoEdit);
    std::copy(std::begin(model.sujiYouso), std::end(model.sujiYouso), edit.sujiYousoEdit);
    std::copy(std::begin(model.menzaiYouso), std::end(model.menzaiYouso), edit.menzaiYousoEdit);
}

namespace {

// Field letters in box order. Pages without 表示 use only the first six, so 'd' is dropped for brace
// and mud.
constexpr char ELEMENT_FIELDS[] = "nktgbsd";

// One element table as the editor shows it: its page letter, the rows it shows, and whether it has 表示.
struct ElementPage {
    char page;
    int rows;  // rows with boxes (hidden ones included)
    int shown; // rows the user sees and GetYousoEditFields reads
    bool hasHyouji;
};
// Brace and mud get boxes and texts for all 15 rows, but only their first 13 and 6 rows are read
// back; the other rows keep their working values.
constexpr ElementPage ELEMENT_PAGES[] = {
    {'m', MENZAI_YOUSO_COUNT, MENZAI_YOUSO_COUNT, true},
    {'s', SUJI_YOUSO_COUNT, 13, false},
    {'t', TSUCHI_YOUSO_COUNT, 6, false},
};

// The floor user rows: page letter, first and last row.
struct FloorRows {
    char page;
    int first, last;
};
// Inclusive ranges; the floor row index is also the label in the box name.
constexpr FloorRows FLOOR_ROWS[] = {{'y', 17, 21}, {'h', 10, 14}};

// The working row of an element page; const or not as the state is.
template <class Rec, class Edit> auto& ElementRow(Edit& edit, char page, int row) {
    // Face rows come from the face copy. For YousoRec, page 's' picks the brace copy and any other
    // page the mud copy. The auto& return keeps const when the state is const.
    if constexpr (std::is_same_v<Rec, MenzaiYousoRec>)
        return edit.menzaiYousoEdit[row];
    else
        return page == 's' ? edit.sujiYousoEdit[row] : edit.tsuchiYousoEdit[row];
}

template <class Rec> std::string FieldText(const Rec& r, char field) {
    switch (field) {
    case 'n':
        return ToUtf8(TextView(r.meishou));
    case 'k':
        return ToUtf8(TextView(r.kigou));
    case 't':
        return FormatFixed(r.tairyoku, 5, 2);
    case 'g':
        return FormatFixed(r.gousei, 7, 2);
    case 'b':
        return FormatFixed(r.kabeBairitsu, 5, 2);
    case 's':
        return FormatInt(r.shindanSenyou, 1);
    default:
        // 'd' lands here. A face row gives its 表示 flag; a brace or mud row gives an empty text.
        if constexpr (std::is_same_v<Rec, MenzaiYousoRec>)
            return FormatInt(r.hyouji, 1);
        return std::string();
    }
}

template <class Rec> void SetField(Rec& r, char field, const std::string& text) {
    switch (field) {
    case 'n':
        CopyText(r.meishou, FromUtf8(text));
        break;
    case 'k':
        CopyText(r.kigou, FromUtf8(text));
        break;
    case 't':
        // Numbers go through ParseTypedDouble and ParseTypedInt, so a box that does not hold a
        // clean number still writes some value into the row.
        r.tairyoku = ParseTypedDouble(text);
        break;
    case 'g':
        r.gousei = ParseTypedDouble(text);
        break;
    case 'b':
        r.kabeBairitsu = ParseTypedDouble(text);
        break;
    case 's':
        r.shindanSenyou = static_cast<int>(ParseTypedInt(text));
        break;
    default:
        // A 'd' field only writes 表示 on a face row; on a brace or mud row it changes nothing.
        if constexpr (std::is_same_v<Rec, MenzaiYousoRec>)
            r.hyouji = static_cast<int>(ParseTypedInt(text));
    }
}

int FieldCount(const ElementPage& p) {
    return p.hasHyouji ? 7 : 6;
}

// Calls f(name, row, field) for every element box of page p up to row count rows.
template <class F> void ForEachElementBox(const ElementPage& p, int rows, F f) {
    // Labels are row + 1. Row 0, field 'k' on the face page gives the box "Emk1".
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < FieldCount(p); ++i)
            f(YousoBoxName(p.page, ELEMENT_FIELDS[i], row + 1), row, ELEMENT_FIELDS[i]);
}

// The boxes' text where it differs from what the dialog filled in; nullptr where it is unchanged or missing.
const std::string* Changed(const YousoBoxTexts& shown, const YousoBoxTexts& now, const std::string& name) {
    // A box absent from the current texts counts as unchanged. A box present now but never filled
    // in counts as changed.
    auto n = now.find(name);
    if (n == now.end())
        return nullptr;
    auto s = shown.find(name);
    return s != shown.end() && s->second == n->second ? nullptr : &n->second;
}

template <class M> auto& FloorName(M& m, char page, int row) {
    // Any page other than 'y' reads the 火打 tables.
    return page == 'y' ? m.yukaShiyouMei[row] : m.hiuchiMei[row];
}
template <class M> auto& FloorValue(M& m, char page, int row) {
    return page == 'y' ? m.yukaShiyouBairitsu[row] : m.hiuchiBairitsu[row];
}

// label is row + 1, so labels 1 and 2 are rows 0 無し and 1 不明. A brace label of 14 or more, or a
// mud label over 6, is never enabled even with its box checked.
bool Enabled(const LibraryEditState& edit, char page, int label) {
    if (label <= 2)
        return false;
    switch (page) {
    case 'm':
        return label >= 35 || edit.cmcChecked;
    case 's':
        if (label == 10 || label == 11)
            return true;
        return label <= 13 && edit.cscChecked;
    default:
        return label <= 6 && edit.ctcChecked;
    }
}

} // namespace

std::string YousoBoxName(char page, char field, int label) {
    // For example, page 's', field 'g', label 3 gives "Esg3".
    return std::string{'E', page, field} + std::to_string(label);
}

// Element texts come from the working copies and the floor texts from the live model, which must
// therefore hold the rows to show.
YousoBoxTexts YousoEditTexts(const LibraryEditState& edit, const Model& model) {
    YousoBoxTexts texts;
    for (const ElementPage& p : ELEMENT_PAGES)
        ForEachElementBox(p, p.rows, [&](const std::string& name, int row, char field) {
            texts[name] = p.page == 'm' ? FieldText(ElementRow<MenzaiYousoRec>(edit, p.page, row), field)
                                        : FieldText(ElementRow<YousoRec>(edit, p.page, row), field);
        });
    for (const FloorRows& f : FLOOR_ROWS)
        for (int row = f.first; row <= f.last; ++row) {
            texts[YousoBoxName(f.page, 'n', row)] = ToUtf8(TextView(FloorName(model, f.page, row)));
            texts[YousoBoxName(f.page, 'b', row)] = FormatFixed(FloorValue(model, f.page, row), 5, 2);
        }
    return texts;
}

std::map<std::string, bool> YousoEditEnabled(const LibraryEditState& edit) {
    std::map<std::string, bool> enabled;
    for (const ElementPage& p : ELEMENT_PAGES)
        ForEachElementBox(
            p, p.rows, [&](const std::string& name, int row, char) { enabled[name] = Enabled(edit, p.page, row + 1); });
    for (const FloorRows& f : FLOOR_ROWS)
        for (int row = f.first; row <= f.last; ++row)
            enabled[YousoBoxName(f.page, 'n', row)] = enabled[YousoBoxName(f.page, 'b', row)] = true;
    return enabled;
}

// Only the first p.shown rows of each page are read.
void GetYousoEditFields(LibraryEditState& edit, const YousoBoxTexts& shown, const YousoBoxTexts& now) {
    for (const ElementPage& p : ELEMENT_PAGES)
        ForEachElementBox(p, p.shown, [&](const std::string& name, int row, char field) {
            const std::string* text = Changed(shown, now, name);
            if (!text)
                return;
            if (p.page == 'm')
                SetField(ElementRow<MenzaiYousoRec>(edit, p.page, row), field, *text);
            else
                SetField(ElementRow<YousoRec>(edit, p.page, row), field, *text);
        });
}

void ApplyYousoEdit(Model& model, LibraryEditState& edit, const YousoBoxTexts& shown, const YousoBoxTexts& now) {
    // Boxes are read first, so the whole-table copies below carry this dialog's edits. The copies
    // also overwrite rows that are not shown with their working values.
    GetYousoEditFields(edit, shown, now);
    std::copy(std::begin(edit.tsuchiYousoEdit), std::end(edit.tsuchiYousoEdit), model.tsuchiYouso);
    std::copy(std::begin(edit.sujiYousoEdit), std::end(edit.sujiYousoEdit), model.sujiYouso);
    std::copy(std::begin(edit.menzaiYousoEdit), std::end(edit.menzaiYousoEdit), model.menzaiYouso);
    for (const FloorRows& f : FLOOR_ROWS)
        for (int row = f.first; row <= f.last; ++row) {
            // A floor box changes the live row only when its text differs from what was shown; an
            // unchanged number keeps its stored decimals.
            if (const std::string* name = Changed(shown, now, YousoBoxName(f.page, 'n', row)))
                CopyText(FloorName(model, f.page, row), FromUtf8(*name));
            if (const std::string* value = Changed(shown, now, YousoBoxName(f.page, 'b', row)))
                FloorValue(model, f.page, row) = ParseTypedDouble(*value);
        }
}

LibraryRowsRec LibraryRows(const Model& m) {
    LibraryRowsRec r;
    // Each array is copied byte for byte, so the later memcmp compares exact bytes.
    std::memcpy(r.menzai, m.menzaiYouso, sizeof r.menzai);
    std::memcpy(r.suji, m.sujiYouso, sizeof r.suji);
    std::memcpy(r.tsuchi, m.tsuchiYouso, sizeof r.tsuchi);
    std::memcpy(r.yukaShiyouMei, m.yukaShiyouMei, sizeof r.yukaShiyouMei);
    std::memcpy(r.yukaShiyouBairitsu, m.yukaShiyouBairitsu, sizeof r.yukaShiyouBairitsu);
    std::memcpy(r.hiuchiMei, m.hiuchiMei, sizeof r.hiuchiMei);
    std::memcpy(r.hiuchiBairitsu, m.hiuchiBairitsu, sizeof r.hiuchiBairitsu);
    return r;
}

void MarkLibraryChange(Document& doc, const LibraryRowsRec& atOpen) {
    const LibraryRowsRec now = LibraryRows(doc.model);
    // Any byte difference marks the house modified. An equal result leaves the flag as it was and
    // never clears it.
    if (std::memcmp(&now, &atOpen, sizeof now) != 0)
        doc.editor.modified = 1;
}

bool LoadYousoEdit(LibraryEditState& edit, Model& model, DialogPort& dialogs) {
    const std::string path = dialogs.ChooseYousoOpenPath();
    // An empty path means no file was chosen, so nothing is read and the boxes need no refill.
    if (path.empty())
        return false;
    // Only an Accepted result counts as read; any other result returns false.
    return ReadYousoFile(path, edit, model, dialogs.Questions()) == YousoReadResult::Accepted;
}

bool SaveYousoEdit(LibraryEditState& edit, const Model& model, DialogPort& dialogs, const YousoBoxTexts& shown,
                   const YousoBoxTexts& now) {
    // The boxes are read before the chooser, so the working copies keep the edits even when no
    // path is chosen.
    GetYousoEditFields(edit, shown, now);
    const std::string path = dialogs.ChooseYousoSavePath();
    if (path.empty())
        return false;
    // Only a result of 1 counts as written.
    return WriteYousoFile(path, edit, model, dialogs.Questions()) == 1;
}
