// The overview dialog's showing and OK: every showing loads the controls from the record, OK stores them back.
#include "overview/ui/gaiyou2.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <string>

#include "overview/gaiyou2Form.h"
#include "platform/Number.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "state/Document.h"

namespace {

// A main window lower than the form gets the dialog at its height, this wide at least.
constexpr int SHORT_MAIN_H = 676, SHORT_DIALOG_W = 721;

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

QAbstractButton* Tgaiyou2Dlg::Button(const char* name) const {
    return Control<QAbstractButton>(this, name);
}
void Tgaiyou2Dlg::Check(const char* name, bool on) {
    Check(Button(name), on);
}
void Tgaiyou2Dlg::Check(QAbstractButton* b, bool on) {
    if (qobject_cast<QRadioButton*>(b))
        SetRadio(b, on);
    else
        b->setChecked(on);
}

void Tgaiyou2Dlg::showEvent(QShowEvent* event) {
    if (const QScreen* s = screen())
        FitScreen(s->availableGeometry());
    // A main window too low for the dialog gets it at its full height, at the top.
    if (QWidget* main = parentWidget(); main && main->height() < SHORT_MAIN_H) {
        resize(std::max(SHORT_DIALOG_W, width()), main->height());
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
        if (r.field && r.field(doc_, plan_).address() == &o.tsuchiSujiChousa)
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
    const FieldRef f = r.field(doc_, plan_);
    QWidget* w = Control<QWidget>(this, r.name);
    int v = f.i ? *f.i : 0;
    if (f.i == &o.kisoKeishiki)
        v = foundAt_[0];
    else if (f.i == &o.kiretsu)
        v = foundAt_[1];
    else if (f.i == &o.ashigatame)
        v = foundAt_[2];
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (b && r.gate && *r.gate(doc_, plan_).i == 0) {
        Check(r.name, false);
        return;
    }
    // Whether another radio of the same group takes v.
    auto taken = [&] {
        for (const GaiyouRow& other : rows)
            if (&other != &r && other.kind == ControlKind::Radio && std::string(other.group) == r.group &&
                other.field && other.field(doc_, plan_).address() == f.address() && other.code == v &&
                (other.coding == Coding::Code || other.coding == Coding::Others))
                return true;
        return false;
    };
    switch (r.coding) {
    case Coding::Text:
        // A text longer than its box shows from its start.
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(TextOf(f));
            e->setCursorPosition(0);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setEditText(TextOf(f));
            c->lineEdit()->setCursorPosition(0);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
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

// The enabled and visible states that follow the loaded answers, whether or not a rule ran for them.
void Tgaiyou2Dlg::LoadStates() {
    Apply(GaiyouLoadStates(doc_.overview, Shown()));
}

void Tgaiyou2Dlg::Store() {
    Overview& o = doc_.overview;
    const std::span<const GaiyouRow> rows = GaiyouRows();
    // Codes that a group with no checked radio ends with, and the bit sets that their boxes build up.
    for (const GaiyouRow& r : rows) {
        if (r.preset != NO_PRESET)
            *r.field(doc_, plan_).i = r.preset;
        if (r.coding == Coding::Bit || r.coding == Coding::BitNone)
            *r.field(doc_, plan_).i = 0;
    }
    for (const GaiyouRow& r : rows) {
        if (!r.field || r.coding == Coding::None)
            continue;
        const FieldRef f = r.field(doc_, plan_);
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
    part_ = CommitOverview(doc_, plan_, port_);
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
