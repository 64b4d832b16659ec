// The wall tool dialog: its form from the shared wall rows, the width switch and the handlers that keep the
// settings in step with the controls.
#include "editor/ui/Dkabe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "editor/DkabeChange2.h"
#include "editor/InputKabe.h"
#include "editor/ui/KabeControls.h"
#include "model/Library.h"
#include "platform/Number.h"
#include "state/Document.h"

namespace {

// The widths of the narrow and the wide form at a factor of 1; widening moves the left edge by 384, which is
// not quite their difference, as the form has always done.
constexpr int NARROW = 309, WIDE = 695, SHIFT = 384;

const char* const ELEMENT_GROUPS[] = {"Glum", "Grdm", "Gtsuchi", "Gsuji"};

std::vector<ControlRow> Rows() {
    std::vector<ControlRow> rows = {
        {"Pleft", ControlKind::Panel, "", "", PLAIN, {0, 0}},
        {"Pright", ControlKind::Panel, "", "", PLAIN, {0, 1}},
    };
    for (const ControlRow& r : KabeElementRows(true))
        rows.push_back(r);
    const std::vector<ControlRow> own = {
        {"Gomosa", ControlKind::Group, "壁の重さ", "Pright", HIDDEN | DISABLED, {2, 0}},
        {"Romosa1", ControlKind::Radio, "軽い", "Gomosa", CHECKED, {0, 0}},
        {"Romosa2", ControlKind::Radio, "重い", "Gomosa", PLAIN, {0, 1}},
        {"Romosa0", ControlKind::Radio, "個別", "Gomosa", PLAIN, {0, 2}},
        {"Eomosa", ControlKind::Edit, "0", "Gomosa", PLAIN, {1, 0, 1, 2}},
        {"", ControlKind::Label, "N/㎡", "Gomosa", PLAIN, {1, 2}},
        {"Pdisp", ControlKind::Panel, "", "Pright", PLAIN, {4, 0}},
        {"", ControlKind::Label, "要素表示", "Pdisp", PLAIN, {0, 0}},
        {"Bdisp", ControlKind::Button, "ON / OFF", "Pdisp", PLAIN, {0, 1}},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

double Parsed(const QString& text) {
    return ParseTypedDouble(text.toStdString());
}

} // namespace

TDkabeDlg::TDkabeDlg(Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
    setWindowTitle(QStringLiteral("壁の設定"));
    BuildControls(this, Rows());
    Connect();
    // FormCreate: the factor from the designed width, then the narrow form.
    resize(WIDE, sizeHint().height());
    kabeDlgFactor = width() / static_cast<double>(WIDE);
    setFixedWidth(static_cast<int>(NARROW * kabeDlgFactor));
    // The lists and controls hold the settings from the start, so a wall entered before the first show is whole.
    FormShow();
}

void TDkabeDlg::Connect() {
    KabeSetteiRec& s = doc_.editor.kabeSettei;
    auto radio = [this](const char* name, auto f) {
        connect(Control<QRadioButton>(this, name), &QRadioButton::toggled, this, [f](bool on) {
            if (on)
                f();
        });
    };
    auto check = [this](const char* name, int& v) {
        connect(Control<QCheckBox>(this, name), &QCheckBox::toggled, this, [&v](bool on) { v = on ? 1 : 0; });
    };
    auto edit = [this](const char* name, double& v) {
        connect(Control<QLineEdit>(this, name), &QLineEdit::textChanged, this,
                [&v](const QString& t) { v = Parsed(t); });
    };
    auto combo = [this](const char* name, auto f) {
        connect(Control<QComboBox>(this, name), &QComboBox::activated, this, f);
    };
    for (int k = 0; k < 4; ++k) {
        static const char* const names[] = {"Rmukaikou", "Rmado", "Rto", "Rzenkaikou"};
        radio(names[k], [this, k] { Opening(k); });
    }
    static const char* const tanbu[] = {"Rkugi", "R15", "R20", "Rkitei"};
    for (int k = 0; k < 4; ++k)
        radio(tanbu[k], [&s, k] { s.tanbu = k; });
    radio("Rkatasuji", [&s] { s.tasuki = 0; });
    radio("Rtasuki", [&s] { s.tasuki = 1; });
    check("Ctairyokunashi", s.tairyokunashi);
    check("Cnaigai", s.naigai);
    check("Csayuu", s.sayuu);
    edit("Ehidari", s.sodeHidari);
    edit("Emigi", s.sodeMigi);
    edit("Etakasa", s.takasa);
    edit("Esujitakasa", s.sujiTakasa);
    edit("Etsuchitakasa", s.tsuchiTakasa);
    edit("Elutakasa", s.luTakasa);
    edit("Erdtakasa", s.rdTakasa);
    combo("Cishou", [&s](int i) { s.ishou = i; });
    combo("Csuji", [&s](int i) { s.suji = i; });
    combo("Ctsuchi", [&s](int i) { s.tsuchi = i; });
    combo("Cmenzai1", [&s](int i) { s.menzai1 = i >= 0 && i < MENZAI_COMBO_COUNT ? menzaiJun[i] : 0; });
    combo("Cmenzai2", [&s](int i) { s.menzai2 = i >= 0 && i < MENZAI_COMBO_COUNT ? menzaiJun[i] : 0; });
    combo("Cludoubuchi", [&s](int i) { s.luDoubuchi = i; });
    combo("Crddoubuchi", [&s](int i) { s.rdDoubuchi = i; });
    connect(Control<QPushButton>(this, "Bdisp"), &QPushButton::clicked, this, &TDkabeDlg::BdispClick);
}

void TDkabeDlg::Opening(int shurui) {
    doc_.editor.kabeSettei.shurui = shurui;
    if (shurui == KABE_MUKAIKOU)
        ClearFitting(this);
    else
        EnableFitting(this, true);
}

void TDkabeDlg::BdispClick() {
    const bool widen = kabeDlgWide == 0;
    const double f = kabeDlgFactor;
    QPoint at(static_cast<int>(x() + (widen ? -SHIFT : SHIFT) * f), y());
    // The screen's edge may have stopped the widening short: narrowed where it stood, unless the user has moved it
    // since.
    if (!widen && pos() == wideAt_)
        at = narrowAt_;
    if (widen)
        narrowAt_ = pos();
    kabeDlgWide = widen ? 1 : 0;
    for (const char* g : ELEMENT_GROUPS)
        qobject_cast<QWidget*>(FindControl(this, g))->setVisible(widen);
    setFixedWidth(static_cast<int>((widen ? WIDE : NARROW) * f));
    // Kept on the screen's free area by the window fit, as every dialog is.
    move(at);
    if (widen)
        wideAt_ = pos();
}

void TDkabeDlg::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TDkabeDlg::FormShow() {
    const EditorState& e = doc_.editor;
    LoadKabeItems(this, doc_.model);
    // The settings as 要素の貼付 would put them; the edits' handlers take the shown, rounded values back.
    ShowKabeControls(this, KabePasteElements(e, KabeHenkouRec{}), false);
    static const char* const omosa[] = {"Romosa1", "Romosa2", "Romosa0"};
    if (e.kabeOmosaSettei >= 0 && e.kabeOmosaSettei < 3)
        Control<QRadioButton>(this, omosa[e.kabeOmosaSettei])->setChecked(true);
    Control<QLineEdit>(this, "Eomosa")->setText(QString::fromStdString(FormatFixed(e.kabeSettei.omosaValue, 5, 0)));
}

void TDkabeDlg::SettingsChanged() {
    if (isVisible())
        FormShow();
}

KabeRec TDkabeDlg::ToolWall() const {
    KabeHenkouRec h = ReadKabeControls(this);
    h.omosa = Control<QRadioButton>(this, "Romosa0")->isChecked()   ? KABE_OMOSA_KOBETSU
              : Control<QRadioButton>(this, "Romosa2")->isChecked() ? KABE_OMOSA_OMOI
                                                                    : KABE_OMOSA_KARUI;
    h.omosaValue = Parsed(Control<QLineEdit>(this, "Eomosa")->text());
    KabeRec w{};
    FillKabeElements(w, h);
    return w;
}
