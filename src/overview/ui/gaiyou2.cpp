// The overview dialog's form: built from its control table, loaded by every showing, stored by OK.
#include "overview/ui/gaiyou2.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>
#include <string>
#include <vector>

#include "engine/CalcDK.h"
#include "model/Document.h"
#include "overview/gaiyou2Form.h"
#include "platform/Number.h"
#include "platform/Prompter.h"
#include "platform/Text.h"

namespace {

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

constexpr int DIALOG_W = 698, DIALOG_H = 648, SHORT_MAIN_H = 676, SHORT_DIALOG_W = 721;
const QColor REKKA_TINT(182, 234, 179), KEISAN_TINT(173, 231, 239), LEGEND_GREY(221, 221, 221);

QString TextOf(const FieldRef& f) {
    const std::u16string_view whole(f.t, f.capacity);
    return QString::fromStdU16String(std::u16string(whole.substr(0, whole.find(u'\0'))));
}

void SetText(const FieldRef& f, const QString& text) {
    const std::u16string s = text.toStdU16String();
    const std::size_t n = std::min(s.size(), f.capacity - 1);
    std::copy_n(s.begin(), n, f.t);
    std::fill(f.t + n, f.t + f.capacity, u'\0');
}

// The record keeps a memo's line breaks as CR LF; the memo widget shows LF.
QString MemoShown(const QString& stored) {
    QString s = stored;
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
QString MemoStored(const QString& shown) {
    QString s = shown;
    return s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

void SetRadio(QAbstractButton* b, bool on) {
    if (b->isChecked() == on)
        return;
    if (on) {
        b->setChecked(true);
        return;
    }
    // An exclusive radio cannot be unchecked while it is exclusive.
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

} // namespace

Tgaiyou2Dlg::Tgaiyou2Dlg(Document& doc, MainWindowPort& port, Prompter& prompter, QWidget* parent)
    : QDialog(parent), doc_(doc), port_(port), prompter_(prompter) {
    setObjectName(QStringLiteral("gaiyou2Dlg"));
    setWindowTitle(Q("調査概要"));
    Build();
    ConnectHandlers();
    resize(DIALOG_W, DIALOG_H);
}

void Tgaiyou2Dlg::Build() {
    const std::span<const GaiyouRow> rows = GaiyouRows();
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("PageControl1"));
    std::map<std::string, int> tabOf;
    std::map<std::string, std::pair<int, int>> cursor;
    std::vector<std::vector<ControlRow>> perTab(GaiyouTabs().size());
    for (const GaiyouRow& r : rows) {
        const std::string group = r.group;
        int tab = 0;
        bool top = group.rfind("tab", 0) == 0;
        tab = top ? std::stoi(group.substr(3)) : tabOf.at(group);
        if (*r.name)
            tabOf[r.name] = tab;
        auto [it, first] = cursor.try_emplace(top ? group : group, 0, 0);
        if (!first) {
            if (top || (r.state & NEW_LINE))
                it->second = {it->second.first + 1, 0};
            else
                ++it->second.second;
        }
        // Groups, panels and memos take the whole width of their group; the other controls a cell each.
        const bool wide = r.kind == ControlKind::Memo || r.kind == ControlKind::Group || r.kind == ControlKind::Panel;
        ControlCell cell{it->second.first, it->second.second, 1, wide ? 8 : 1};
        perTab[tab].push_back({r.name, r.kind, r.caption, top ? "" : r.group, r.state & ~NEW_LINE, cell, "", r.hint});
    }
    for (std::size_t t = 0; t < perTab.size(); ++t) {
        auto* page = new QWidget;
        BuildControls(page, perTab[t]);
        auto* scroll = new QScrollArea;
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        tabs->addTab(scroll, Q(GaiyouTabs()[t]));
    }
    // Controls keep to the left of their groups; what room is left stays at the right.
    for (QGridLayout* grid : tabs->findChildren<QGridLayout*>())
        grid->setColumnStretch(grid->columnCount(), 1);

    auto* legend = new QWidget;
    legend->setAutoFillBackground(true);
    SetControlColour(legend, QPalette::Window, LEGEND_GREY);
    legend->setFixedHeight(34);
    auto* line = new QHBoxLayout(legend);
    line->setContentsMargins(4, 2, 4, 2);
    const std::pair<const char*, const QColor*> texts[] = {{"注） ", nullptr},
                                                           {"緑の項目", &REKKA_TINT},
                                                           {"の入力は劣化度入力にも連動します。", nullptr},
                                                           {"水色の項目", &KEISAN_TINT},
                                                           {"の入力は計算条件設定に必要です。", nullptr}};
    for (const auto& [text, colour] : texts) {
        auto* label = new QLabel(Q(text));
        if (colour) {
            label->setAutoFillBackground(true);
            SetControlColour(label, QPalette::Window, *colour);
        }
        line->addWidget(label);
    }
    line->addStretch(1);
    OKBtn = new QPushButton(QStringLiteral("OK"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(Q("キャンセル"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    line->addWidget(OKBtn);
    line->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The tabs scroll: the dialog may be as low as the main window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    tabs->setMinimumSize(0, 0);
    layout->addWidget(tabs, 1);
    layout->addWidget(legend);

    // What the table adds to the built controls: colours, typed lengths, memo widths.
    for (const GaiyouRow& r : rows) {
        if (!*r.name)
            continue;
        auto* w = Control<QWidget>(this, r.name);
        if (*r.hint)
            w->setToolTip(Q(r.hint));
        if (r.tint != Tint::None) {
            w->setAutoFillBackground(true);
            // Buttons paint their background in the Button role.
            SetControlColour(w, w->backgroundRole(), r.tint == Tint::Rekka ? REKKA_TINT : KEISAN_TINT);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && r.field) {
            const int max = r.maxLength > 0 ? r.maxLength : static_cast<int>(r.field(doc_).capacity) - 1;
            if (max > 0)
                edit->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^.{0,%1}$").arg(max)), edit));
        }
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable() && r.maxLength > 0)
            combo->lineEdit()->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("^.{0,%1}$").arg(r.maxLength)), combo));
        if (r.kind == ControlKind::Edit || r.kind == ControlKind::Combo)
            w->setMinimumWidth(r.maxLength > 0 && r.maxLength <= 4 ? 50 : 120);
        if (r.memoWidth > 0) {
            // The fixed-pitch face at 12 px: a half-width cell of 6 px, as the report lines are wrapped.
            QFont memoFont = w->font();
            memoFont.setPixelSize(12);
            w->setFont(memoFont);
            w->setFixedWidth(r.memoWidth + 8);
            w->setMinimumHeight(r.memoWidth <= 80 ? 60 : 90);
        }
    }
    Lkisoshu = Control<QLabel>(this, "Lkisoshu");
    SetControlColour(Lkisoshu, QPalette::WindowText, QColor(0, 0, 128));
    QFont f = Lkisoshu->font();
    f.setPixelSize(16);
    Lkisoshu->setFont(f);
    connect(OKBtn, &QPushButton::clicked, this, &Tgaiyou2Dlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &Tgaiyou2Dlg::reject);
}

QAbstractButton* Tgaiyou2Dlg::Button(const char* name) const {
    return Control<QAbstractButton>(this, name);
}
bool Tgaiyou2Dlg::Checked(const char* name) const {
    return Button(name)->isChecked();
}
void Tgaiyou2Dlg::Check(const char* name, bool on) {
    QAbstractButton* b = Button(name);
    if (qobject_cast<QRadioButton*>(b))
        SetRadio(b, on);
    else
        b->setChecked(on);
}
void Tgaiyou2Dlg::Enable(std::initializer_list<const char*> names, bool on) {
    for (const char* n : names)
        Control<QWidget>(this, n)->setEnabled(on);
}

void Tgaiyou2Dlg::showEvent(QShowEvent* event) {
    // A main window too low for the dialog gets it at its full height, at the top.
    if (QWidget* main = parentWidget(); main && main->height() < SHORT_MAIN_H) {
        resize(SHORT_DIALOG_W, main->height());
        move(x(), 0);
    }
    Load();
    QDialog::showEvent(event);
}

void Tgaiyou2Dlg::Load() {
    Overview& o = doc_.overview;
    // The foundation radios write their fields as they become checked: load all three groups from the values the
    // showing found, not from what an earlier radio of the load wrote.
    foundAt_[0] = o.kisoKeishiki;
    foundAt_[1] = o.kiretsu;
    foundAt_[2] = o.ashigatame;
    foundAt_[3] = o.kisoShu;
    // The program's texts are never cut by a memo's line limit.
    replacing_ = true;
    // The 土塗り壁 answer clears the brace answers, which come before it in the table: it goes first, so that theirs
    // stand as loaded.
    for (const GaiyouRow& r : GaiyouRows())
        if (r.field && r.field(doc_).address() == &o.tsuchiSujiChousa)
            LoadRow(r);
    for (const GaiyouRow& r : GaiyouRows())
        LoadRow(r);
    replacing_ = false;
    LoadStates();
    ShownPoints();
    CalcKisoShu();
    CancelBtn->setEnabled(doc_.editor.gaiyouConfirmPending != 1);
}

void Tgaiyou2Dlg::LoadRow(const GaiyouRow& r) {
    const Overview& o = doc_.overview;
    const std::span<const GaiyouRow> rows = GaiyouRows();
    if (!r.field || r.coding == Coding::None)
        return;
    const FieldRef f = r.field(doc_);
    QWidget* w = Control<QWidget>(this, r.name);
    int v = f.i ? *f.i : 0;
    if (f.i == &o.kisoKeishiki)
        v = foundAt_[0];
    else if (f.i == &o.kiretsu)
        v = foundAt_[1];
    else if (f.i == &o.ashigatame)
        v = foundAt_[2];
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (b && r.gate && *r.gate(doc_).i == 0) {
        Check(r.name, false);
        return;
    }
    // Whether another radio of the same group takes v.
    auto taken = [&] {
        for (const GaiyouRow& other : rows)
            if (&other != &r && other.kind == ControlKind::Radio && std::string(other.group) == r.group &&
                other.field && other.field(doc_).address() == f.address() && other.code == v &&
                (other.coding == Coding::Code || other.coding == Coding::Others))
                return true;
        return false;
    };
    switch (r.coding) {
    case Coding::Text:
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(TextOf(f));
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setEditText(TextOf(f));
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setPlainText(MemoShown(TextOf(f)));
        break;
    case Coding::Code:
        // A value that no radio of the group takes shows no answer: the dialog lives for the whole run, and an answer
        // left from another house or a cancelled showing must not stand for this one.
        if (v == r.code)
            Check(r.name, true);
        else if (!taken())
            Check(r.name, false);
        break;
    case Coding::Others:
    case Coding::ShowOnly:
        if ((r.coding == Coding::Others && v == r.code) || !taken())
            Check(r.name, true);
        break;
    case Coding::Bool:
        Check(r.name, v != 0);
        break;
    case Coding::Inverse:
    case Coding::BitNone:
        Check(r.name, v == 0);
        break;
    case Coding::Bit:
        Check(r.name, (v & r.code) != 0);
        break;
    case Coding::BitOn:
        if ((v & r.code) != 0)
            Check(r.name, true);
        break;
    case Coding::BitOff:
        if ((v & r.code) == 0)
            Check(r.name, true);
        break;
    case Coding::Index:
        qobject_cast<QComboBox*>(w)->setCurrentIndex(v);
        break;
    case Coding::Int:
        qobject_cast<QLineEdit*>(w)->setText(QString::fromStdString(FormatInt(v, 0)));
        break;
    case Coding::Real:
        qobject_cast<QLineEdit*>(w)->setText(QString::fromStdString(FormatFixed(*f.d, 6, 2)));
        break;
    case Coding::Era:
        qobject_cast<QComboBox*>(w)->setCurrentIndex(SplitChousaNen(TextView(o.chousaNen)).era);
        break;
    case Coding::Year:
        qobject_cast<QLineEdit*>(w)->setText(QString::fromStdU16String(SplitChousaNen(TextView(o.chousaNen)).year));
        break;
    case Coding::None:
        break;
    }
}

// The enabled and visible states that follow the loaded answers, whether or not a handler ran for them.
void Tgaiyou2Dlg::LoadStates() {
    const Overview& o = doc_.overview;
    for (int k = 0; k < ZOUCHIKU_ROWS; ++k) {
        const std::string n = std::to_string(k);
        const bool month = o.kenchikuNendai[k] == 0;
        Control<QWidget>(this, ("Ekoumon" + n).c_str())->setVisible(month);
        Control<QWidget>(this, ("L" + n).c_str())->setVisible(month);
        if (k > 0)
            Control<QWidget>(this, ("GroupBoxz" + n).c_str())->setVisible(o.zouchiku != 0);
    }
    const int type = Checked("Ekisok0") ? 0 : Checked("Ekisok1") ? 1 : Checked("Ekisok2") ? 2 : 3;
    Enable({"Ekisoh0", "Ekisoh1"}, type <= 1);
    Enable({"Ekisoh2"}, type == 1);
    Enable({"Ekisoa0", "Ekisoa1"}, type == 2);
    Enable({"Ehibikasho", "Label68"}, Checked("Ekisoh1"));
    Enable({"Eyanerekkab", "Label88", "Eyanerekkaj", "Label89"}, Checked("Eyanerekka1"));
    Enable({"Egairekkab", "Label75", "Egairekkaj", "Label76"}, Checked("Egairekka1"));
    Enable({"Eroshutsu10", "Eroshutsu11"}, Checked("Eroshutsu1"));
    Enable({"Ebaltes0", "Ebaltes1", "Ebalgai0", "Ebalgai1", "Ebalhai0", "Ebalhai1"}, !Checked("Ebaruko0"));
    const bool bath = Checked("Eyokutai0");
    Control<QWidget>(this, "Label96")->setVisible(!bath);
    for (const char* g : {"G_yoku1", "G_yoku2", "G_yokurek"})
        Control<QWidget>(this, g)->setVisible(bath);
    Enable({"Ckoyaura1", "Ckoyaura2", "Ckoyaura3", "Ckoyaura4"}, o.koyaura != 0);
    Control<QWidget>(this, "GroupBox58")->setVisible(Checked("Ekaisu2"));
    Enable({"Rsujizumen0", "Rsujizumen1", "Rsujizumen2"}, !Checked("Rsujikaizumen0"));
}

void Tgaiyou2Dlg::Store() {
    Overview& o = doc_.overview;
    const std::span<const GaiyouRow> rows = GaiyouRows();
    // Codes that a group with no checked radio ends with, and the bit sets that their boxes build up.
    for (const GaiyouRow& r : rows) {
        if (r.preset != NO_PRESET)
            *r.field(doc_).i = r.preset;
        if (r.coding == Coding::Bit || r.coding == Coding::BitNone)
            *r.field(doc_).i = 0;
    }
    for (const GaiyouRow& r : rows) {
        if (!r.field || r.coding == Coding::None)
            continue;
        const FieldRef f = r.field(doc_);
        QWidget* w = Control<QWidget>(this, r.name);
        auto* b = qobject_cast<QAbstractButton*>(w);
        const bool on = b && b->isChecked();
        switch (r.coding) {
        case Coding::Text:
            if (auto* e = qobject_cast<QLineEdit*>(w))
                SetText(f, e->text());
            else if (auto* c = qobject_cast<QComboBox*>(w))
                SetText(f, c->currentText());
            else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
                SetText(f, MemoStored(m->toPlainText()));
            break;
        case Coding::Code:
        case Coding::Others:
            if (on)
                *f.i = r.code;
            break;
        case Coding::Bool:
            *f.i = on ? 1 : 0;
            break;
        case Coding::Inverse:
            *f.i = on ? 0 : 1;
            break;
        case Coding::Bit:
        case Coding::BitOn:
            if (on)
                *f.i |= r.code;
            break;
        case Coding::BitOff:
            if (on)
                *f.i &= ~r.code;
            break;
        case Coding::Index:
            if (const int index = qobject_cast<QComboBox*>(w)->currentIndex(); index >= 0)
                *f.i = index;
            break;
        case Coding::Int:
            *f.i = static_cast<int>(ParseTypedInt(qobject_cast<QLineEdit*>(w)->text().toStdString()));
            break;
        case Coding::Real:
            *f.d = ParseTypedDouble(qobject_cast<QLineEdit*>(w)->text().toStdString());
            break;
        case Coding::Year: {
            const int era = Control<QComboBox>(this, "Echoyearn")->currentIndex();
            CopyText(o.chousaNen, FormatChousaNen(era, qobject_cast<QLineEdit*>(w)->text().toStdU16String()));
            break;
        }
        case Coding::Era:
        case Coding::ShowOnly:
        case Coding::BitNone:
        case Coding::None:
            break;
        }
    }
}

void Tgaiyou2Dlg::OKBtnClick() {
    // The points of the answers shown, as every other commit derives them from the record.
    ShownPoints();
    Store();
    part_ = CommitOverview(doc_, port_);
    closingByOk_ = true;
    accept();
    closingByOk_ = false;
}

void Tgaiyou2Dlg::reject() {
    // In confirm mode the disabled キャンセル also silences Esc.
    if (doc_.editor.gaiyouConfirmPending == 1)
        return;
    // The foundation radios wrote their answers as they were clicked; a cancelled showing takes them back, so that
    // no unconfirmed answer changes the scores.
    Overview& o = doc_.overview;
    o.kisoKeishiki = foundAt_[0];
    o.kiretsu = foundAt_[1];
    o.ashigatame = foundAt_[2];
    o.kisoShu = foundAt_[3];
    QDialog::reject();
}

void Tgaiyou2Dlg::closeEvent(QCloseEvent* event) {
    if (closingByOk_ || doc_.editor.gaiyouConfirmPending != 1) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    if (doc_.editor.startupPending == 1)
        prompter_.Ask("起動時はＯＫボタンで閉じて下さい。", "データ設定が完了しません。", PromptIcon::Question,
                      PromptButtons::Ok);
    else
        prompter_.Ask("データ読込時はＯＫボタンで閉じて下さい。", "データ読込が完了しません。", PromptIcon::Question,
                      PromptButtons::Ok);
}
