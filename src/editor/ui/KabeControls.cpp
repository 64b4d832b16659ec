// The wall dialogs' shared element controls.
#include "editor/ui/KabeControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "editor/Dkabe.h"
#include "model/Library.h"
#include "platform/Number.h"
#include "state/Library.h"
#include "state/Model.h"

namespace {

// Select and Selected map a stored value to the radio at the same index, so this order must match
// the stored values: shurui 0 checks Rmukaikou and shurui 2 checks Rto.
constexpr const char* SHURUI_RADIOS[] = {"Rmukaikou", "Rmado", "Rto", "Rzenkaikou"};
// The stored order differs from the grid: Rkitei sits beside Rkugi in the form but stands for
// tanbu 3, while R15 (1) and R20 (2) are built hidden and disabled.
constexpr const char* TANBU_RADIOS[] = {"Rkugi", "R15", "R20", "Rkitei"};
constexpr const char* TASUKI_RADIOS[] = {"Rkatasuji", "Rtasuki"};
constexpr const char* REKKA_RADIOS[] = {"Rzentai", "Rbubun", "Rnashi"};
// EnableFitting enables or disables these five controls as one set: the 建具 combo, the two sleeve
// edits and the two flip checks.
constexpr const char* FITTING[] = {"Cishou", "Ehidari", "Emigi", "Cnaigai", "Csayuu"};

// A value outside 0..N-1 checks nothing, so the group keeps whichever radio was checked before.
// For example, tanbu 4 with N = 4 changes nothing.
template <std::size_t N> void Select(QObject* form, const char* const (&radios)[N], int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N)
        Control<QRadioButton>(form, radios[value])->setChecked(true);
}
// Returns the index of the first checked radio. A group with nothing checked reads as 0, its first
// value.
template <std::size_t N> int Selected(const QObject* form, const char* const (&radios)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (Control<QRadioButton>(form, radios[i])->isChecked())
            return static_cast<int>(i);
    return 0;
}

void SetText(QObject* form, const char* name, double v) {
    Control<QLineEdit>(form, name)->setText(QString::fromStdString(FormatFixed(v, 5, 2)));
}
double Value(const QObject* form, const char* name) {
    return ParseTypedDouble(Control<QLineEdit>(form, name)->text().toStdString());
}
// An index outside 0..count-1 becomes -1, which empties the combo's selection. Before
// LoadKabeItems fills a library combo its count is 0, so any index shows empty; for example, suji
// 3 in an unfilled Csuji shows nothing.
void SetIndex(QObject* form, const char* name, int index) {
    auto* c = Control<QComboBox>(form, name);
    c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
}
// Returns -1 when the combo has no selection, and ReadKabeControls passes that -1 on unchanged.
int Index(const QObject* form, const char* name) {
    return Control<QComboBox>(form, name)->currentIndex();
}
// Only 1 ticks the box; 0, 2 or -1 all leave it unticked. Ticked reads the box back as 0 or 1.
void Tick(QObject* form, const char* name, int v) {
    Control<QCheckBox>(form, name)->setChecked(v == 1);
}
int Ticked(const QObject* form, const char* name) {
    return Control<QCheckBox>(form, name)->isChecked() ? 1 : 0;
}
// The face combos list their items in menzaiJun order, so the combo index is looked up there to
// get the stored row. When TableRow gives null, the field reads as row 0.
int FaceRow(const QObject* form, const char* name) {
    const int* row = TableRow(menzaiJun, Index(form, name));
    return row ? *row : 0;
}

// Clears before adding, so each call replaces the list rather than appending to it. The selection
// is lost, so values must be shown again afterwards.
template <class Items> void Load(QObject* form, const char* name, const Items& items) {
    auto* c = Control<QComboBox>(form, name);
    c->clear();
    for (const std::string& item : items)
        c->addItem(QString::fromStdString(item));
}

// Joins ISHOU_ITEMS with '|', the same separator the other combos' item texts in the rows use.
QString IshouItems() {
    QStringList items;
    for (const char* item : ISHOU_ITEMS)
        items << QString::fromUtf8(item);
    return items.join(QLatin1Char('|'));
}

} // namespace

std::vector<ControlRow> KabeElementRows(bool tool) {
    // The row keeps only ishou.constData(), a raw pointer, so the bytes must outlive every
    // returned vector. Being static, they are built once on the first call and kept from then on.
    static const QByteArray ishou = IshouItems().toUtf8();
    // In the tool form the four element groups start hidden; in the change form they are plain.
    const unsigned wide = tool ? HIDDEN : PLAIN;
    // Controls that stay both hidden and disabled in either form: the heights, the furring combos
    // and R15/R20.
    const unsigned hidden = HIDDEN | DISABLED;
    return {
        {"Gshurui", ControlKind::Group, "壁の種類", "Pright", PLAIN, {0, 0}},
        {"Rmukaikou", ControlKind::Radio, "無開口", "Gshurui", CHECKED, {0, 0}},
        {"Rmado", ControlKind::Radio, tool ? "窓(垂壁腰壁)" : "窓（垂壁腰壁）", "Gshurui", PLAIN, {1, 0}},
        {"Rto", ControlKind::Radio, tool ? "戸(垂れ壁付)" : "戸（垂れ壁付）", "Gshurui", PLAIN, {2, 0}},
        {"Rzenkaikou", ControlKind::Radio, "全開口", "Gshurui", PLAIN, {3, 0}},
        {"Ctairyokunashi", ControlKind::Check, "耐力無", "Gshurui", tool ? HIDDEN : hidden, {4, 0}},
        {"Ltakasa", ControlKind::Label, "壁の高さ", "Gshurui", HIDDEN, {5, 0}},
        {"Etakasa", ControlKind::Edit, "0", "Gshurui", hidden, {5, 1}},
        {"Ghyouji", ControlKind::Group, "表示", "Pright", PLAIN, {1, 0}},
        {"", ControlKind::Label, "建具", "Ghyouji", PLAIN, {0, 0}},
        {"Cishou", ControlKind::Combo, ishou.constData(), "Ghyouji", DISABLED, {0, 1, 1, 3}},
        {"", ControlKind::Label, "袖壁", "Ghyouji", PLAIN, {1, 0}},
        {"", ControlKind::Label, "始点側", "Ghyouji", PLAIN, {1, 1}},
        {"", ControlKind::Label, "終点側", "Ghyouji", PLAIN, {1, 2}},
        {"Ehidari", ControlKind::Edit, "0", "Ghyouji", DISABLED, {2, 1}},
        {"Emigi", ControlKind::Edit, "0", "Ghyouji", DISABLED, {2, 2}},
        {"", ControlKind::Label, "ｍ", "Ghyouji", PLAIN, {2, 3}},
        {"", ControlKind::Label, "反転", "Ghyouji", PLAIN, {3, 0}},
        {"Cnaigai", ControlKind::Check, "内外", "Ghyouji", DISABLED, {3, 1}},
        {"Csayuu", ControlKind::Check, "左右", "Ghyouji", DISABLED, {3, 2}},
        {"Glum", ControlKind::Group, "左上面材", "Pleft", wide, {0, 0}},
        {"Cmenzai1", ControlKind::Combo, "", "Glum", PLAIN, {0, 0, 1, 2}},
        {"Cludoubuchi",
         ControlKind::Combo,
         tool ? "直張り|胴縁N75|胴縁" : "直張り|胴縁75|胴縁",
         "Glum",
         hidden,
         {1, 0}},
        {"Elutakasa", ControlKind::Edit, "0", "Glum", hidden, {1, 1}},
        {"Grdm", ControlKind::Group, "右下面材", "Pleft", wide, {1, 0}},
        {"Cmenzai2", ControlKind::Combo, "", "Grdm", PLAIN, {0, 0, 1, 2}},
        {"Crddoubuchi",
         ControlKind::Combo,
         tool ? "直張り|胴縁N75|胴縁" : "直張り|胴縁75|胴縁",
         "Grdm",
         hidden,
         {1, 0}},
        {"Erdtakasa", ControlKind::Edit, "0", "Grdm", hidden, {1, 1}},
        {"Gtsuchi", ControlKind::Group, "土壁", "Pleft", wide, {2, 0}},
        {"Ctsuchi", ControlKind::Combo, "", "Gtsuchi", PLAIN, {0, 0}},
        {"Etsuchitakasa", ControlKind::Edit, "0", "Gtsuchi", hidden, {1, 0}},
        {"Gsuji", ControlKind::Group, "筋かい", "Pleft", wide, {3, 0}},
        {"Csuji", ControlKind::Combo, "", "Gsuji", PLAIN, {0, 0, 1, 2}},
        {"Rkatasuji", ControlKind::Radio, "一方向", "Gsuji", CHECKED, {1, 0}},
        {"Rtasuki", ControlKind::Radio, "たすき掛け", "Gsuji", PLAIN, {1, 1}},
        {"Gtanbu", ControlKind::Group, "端部", "Gsuji", PLAIN, {2, 0, 1, 2}},
        {"Rkugi", ControlKind::Radio, "くぎ打", "Gtanbu", CHECKED, {0, 0}},
        {"Rkitei", ControlKind::Radio, "規定", "Gtanbu", PLAIN, {0, 1}},
        {"R15", ControlKind::Radio, "1.5", "Gtanbu", hidden, {1, 0}},
        {"R20", ControlKind::Radio, "2.0", "Gtanbu", hidden, {1, 1}},
        {"Esujitakasa", ControlKind::Edit, "0", "Gsuji", hidden, {3, 0}},
        {"Grekka", ControlKind::Group, "劣化", "Pright", PLAIN, {3, 0}},
        {"Rzentai", ControlKind::Radio, "劣化", "Grekka", PLAIN, {0, 0}},
        {"Rbubun", ControlKind::Radio, "部分", "Grekka", PLAIN, {0, 1}},
        {"Rnashi", ControlKind::Radio, "なし", "Grekka", CHECKED, {0, 2}},
    };
}

// Both face combos get the same list. This must run before ShowKabeControls, because SetIndex
// empties any index beyond a combo's current count.
void LoadKabeItems(QObject* form, const Model& m) {
    const KabeComboItems items = KabeItems(m);
    Load(form, "Cmenzai1", items.menzai);
    Load(form, "Cmenzai2", items.menzai);
    Load(form, "Csuji", items.suji);
    Load(form, "Ctsuchi", items.tsuchi);
}

// The type radio is set before EnableFitting runs at the end, which reads Rmukaikou. Shurui 0
// disables the fitting controls, and shurui 1 to 3 enable them. An out-of-range shurui leaves the
// previous radio checked, and that radio decides the enabling.
void ShowKabeControls(QObject* form, const KabeHenkouRec& h, bool withWallOnly) {
    Select(form, SHURUI_RADIOS, h.shurui);
    if (withWallOnly)
        Tick(form, "Ctairyokunashi", h.tairyokunashi);
    SetIndex(form, "Csuji", h.suji);
    Select(form, TANBU_RADIOS, h.tanbu);
    SetIndex(form, "Ctsuchi", h.tsuchi);
    Select(form, TASUKI_RADIOS, h.tasuki);
    // Faces are stored as rows, so MenzaiComboIndex turns each into a combo position; FaceRow does
    // the reverse when reading.
    SetIndex(form, "Cmenzai1", MenzaiComboIndex(h.menzai1));
    SetIndex(form, "Cmenzai2", MenzaiComboIndex(h.menzai2));
    if (withWallOnly) {
        SetIndex(form, "Cludoubuchi", h.luDoubuchi);
        SetIndex(form, "Crddoubuchi", h.rdDoubuchi);
    }
    Select(form, REKKA_RADIOS, h.rekka);
    SetIndex(form, "Cishou", h.ishou);
    SetText(form, "Ehidari", h.sodeHidari);
    SetText(form, "Emigi", h.sodeMigi);
    Tick(form, "Cnaigai", h.naigai);
    Tick(form, "Csayuu", h.sayuu);
    SetText(form, "Etakasa", h.takasa);
    SetText(form, "Esujitakasa", h.sujiTakasa);
    SetText(form, "Etsuchitakasa", h.tsuchiTakasa);
    SetText(form, "Elutakasa", h.luTakasa);
    SetText(form, "Erdtakasa", h.rdTakasa);
    // Fitting is enabled for every type except 無開口.
    EnableFitting(form, !Control<QRadioButton>(form, "Rmukaikou")->isChecked());
}

// Every control is read whatever the dialog, including 耐力無 and the furring combos. A hidden
// control still gives its current state, such as an unticked check as 0 or an empty combo as -1.
KabeHenkouRec ReadKabeControls(const QObject* form) {
    KabeHenkouRec h{};
    h.shurui = Selected(form, SHURUI_RADIOS);
    h.tairyokunashi = Ticked(form, "Ctairyokunashi");
    h.ishou = Index(form, "Cishou");
    h.naigai = Ticked(form, "Cnaigai");
    h.sayuu = Ticked(form, "Csayuu");
    h.suji = Index(form, "Csuji");
    h.tanbu = Selected(form, TANBU_RADIOS);
    h.tasuki = Selected(form, TASUKI_RADIOS);
    h.tsuchi = Index(form, "Ctsuchi");
    h.menzai1 = FaceRow(form, "Cmenzai1");
    h.menzai2 = FaceRow(form, "Cmenzai2");
    h.luDoubuchi = Index(form, "Cludoubuchi");
    h.rdDoubuchi = Index(form, "Crddoubuchi");
    h.sodeHidari = Value(form, "Ehidari");
    h.sodeMigi = Value(form, "Emigi");
    h.takasa = Value(form, "Etakasa");
    h.sujiTakasa = Value(form, "Esujitakasa");
    h.tsuchiTakasa = Value(form, "Etsuchitakasa");
    h.luTakasa = Value(form, "Elutakasa");
    h.rdTakasa = Value(form, "Erdtakasa");
    h.rekka = Selected(form, REKKA_RADIOS);
    return h;
}

// All five names are widget controls, so the cast gives the widget to enable.
void EnableFitting(QObject* form, bool enabled) {
    for (const char* name : FITTING)
        qobject_cast<QWidget*>(FindControl(form, name))->setEnabled(enabled);
}

// Disables the fitting controls first, then resets them: 建具 to its first item, both flips unticked
// and both sleeves written directly as "0.00".
void ClearFitting(QObject* form) {
    EnableFitting(form, false);
    Control<QComboBox>(form, "Cishou")->setCurrentIndex(0);
    Tick(form, "Csayuu", 0);
    Tick(form, "Cnaigai", 0);
    Control<QLineEdit>(form, "Ehidari")->setText(QStringLiteral("0.00"));
    Control<QLineEdit>(form, "Emigi")->setText(QStringLiteral("0.00"));
}
