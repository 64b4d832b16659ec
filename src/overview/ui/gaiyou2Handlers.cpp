// The overview dialog's handlers: every change that the rules hear is read into the answers shown and the effects
// that the rules give back are applied, the working points follow the deterioration answers shown, the foundation
// radios write the foundation answers and class, and the memos count their printed lines.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "engine/CalcDK.h"
#include "overview/gaiyou2Form.h"
#include "overview/gaiyou2Rules.h"
#include "overview/ui/gaiyou2.h"
#include "platform/qt/FormBuilder.h"
#include "state/Document.h"

namespace {

// text broken into lines no wider than width px in the label's font.
QString BrokenToWidth(const QLabel* label, const QString& text, int width) {
    const QFontMetrics metrics = label->fontMetrics();
    QString broken, line;
    for (const QChar c : text) {
        if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width) {
            broken += line + QLatin1Char('\n');
            line.clear();
        }
        line += c;
    }
    return broken + line;
}

// The note under a memo that the report prints, kept up to date with every change of its text, by its load too. Under
// a memo narrower than what the note may say (a heading of the その他 rows) it is broken into lines of the memo's
// width, in the height of its longest text, so that nothing around it moves as the memo is filled.
void CountPrintedLines(QPlainTextEdit* memo, QLabel* note, const GaiyouRow& r, int kept) {
    const int widthPx = r.memoWidth, printed = r.printLines;
    const int width = memo->width();
    std::u16string full(std::max(r.memoLines, printed + 1) - 1, u'\n');
    full += u'x';
    const QString longest = QString::fromStdString(PrintedLinesNoteOf(full, widthPx, printed, kept).text);
    const bool narrow = note->fontMetrics().horizontalAdvance(longest) > width;
    if (narrow) {
        note->setText(BrokenToWidth(note, longest, width));
        note->setFixedSize(width, note->sizeHint().height());
    }
    const Reprint again{NARROW_FINDINGS_PX, r.reprintLines, "第２面"};
    const auto update = [memo, note, widthPx, printed, kept, again, narrow, width] {
        const PrintedLinesNote n =
            PrintedLinesNoteOf(memo->toPlainText().toStdU16String(), widthPx, printed, kept, again);
        const QString text = QString::fromStdString(n.text);
        note->setText(narrow ? BrokenToWidth(note, text, width) : text);
        SetControlColour(note, QPalette::WindowText, n.over ? QColor(255, 0, 0) : QColor(0, 0, 0));
    };
    QObject::connect(memo, &QPlainTextEdit::textChanged, note, update);
    update();
}

} // namespace

GaiyouShown Tgaiyou2Dlg::Shown() const {
    GaiyouShown shown;
    for (std::size_t k = 0; k < GAIYOU_CONTROL_COUNT; ++k)
        if (const auto* b = qobject_cast<const QAbstractButton*>(ruleControls_[k]))
            shown.checked[k] = b->isChecked();
    const auto* shitaji = qobject_cast<const QComboBox*>(ruleControls_[std::size_t(GaiyouControl::Cyokushitaji1)]);
    shown.yokushitaji1Blank = shitaji->currentText().isEmpty();
    return shown;
}

void Tgaiyou2Dlg::Changed(const GaiyouChange& change) {
    const GaiyouEffects e = GaiyouRuleOf(change, Shown());
    if (e.calcDK)
        CalcDK(doc_.overview);
    Apply(e.steps);
    if (e.foundation)
        CalcKisoShu();
    if (e.points)
        ShownPoints();
}

void Tgaiyou2Dlg::Apply(std::span<const GaiyouStep> steps) {
    for (const GaiyouStep& s : steps) {
        QWidget* w = ruleControls_[static_cast<std::size_t>(s.control)];
        switch (s.op) {
        case GaiyouOp::Check:
        case GaiyouOp::Uncheck:
            Check(qobject_cast<QAbstractButton*>(w), s.op == GaiyouOp::Check);
            break;
        case GaiyouOp::Enable:
        case GaiyouOp::Disable:
            w->setEnabled(s.op == GaiyouOp::Enable);
            break;
        case GaiyouOp::Show:
        case GaiyouOp::Hide:
            w->setVisible(s.op == GaiyouOp::Show);
            break;
        case GaiyouOp::Empty:
            if (auto* combo = qobject_cast<QComboBox*>(w))
                combo->setEditText(QString());
            else
                qobject_cast<QPlainTextEdit*>(w)->setPlainText(QString());
            break;
        }
    }
}

void Tgaiyou2Dlg::ShownPoints() {
    SetTensuuOfShown(doc_.overview, Shown());
}

void Tgaiyou2Dlg::CalcKisoShu() {
    Overview& o = doc_.overview;
    StoreKisoAnswers(o, Shown());
    Lkisoshu->setText(QString::fromUtf8(KisoShuText(o.kisoShu)));
}

void Tgaiyou2Dlg::ConnectHandlers() {
    for (std::size_t k = 0; k < GAIYOU_CONTROL_COUNT; ++k)
        ruleControls_[k] = Control<QWidget>(this, GaiyouControlName(static_cast<GaiyouControl>(k)));
    for (const GaiyouTriggerRow& t : GaiyouTriggers()) {
        const GaiyouControl c = t.control;
        QWidget* w = ruleControls_[static_cast<std::size_t>(c)];
        if (t.trigger == GaiyouTrigger::Toggled) {
            connect(qobject_cast<QAbstractButton*>(w), &QAbstractButton::toggled, this, [this, c](bool on) {
                Changed({c, on});
            });
            continue;
        }
        auto* combo = qobject_cast<QComboBox*>(w);
        connect(combo, &QComboBox::activated, this, [this, c](int index) { Changed({c, true, index}); });
        if (t.trigger == GaiyouTrigger::PickedOrTyped)
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, c] { Changed({c}); });
    }
    for (const GaiyouRow& r : GaiyouRows()) {
        if (r.kind != ControlKind::Memo)
            continue;
        auto* memo = Control<QPlainTextEdit>(this, r.name);
        const int kept = static_cast<int>(r.field(doc_, plan_).capacity) - 1;
        LimitMemo(memo, r.memoWidth, r.memoLines, kept);
        if (r.printLines > 0)
            CountPrintedLines(memo, Control<QLabel>(this, PrintedLinesLabel(r.name).c_str()), r, kept);
    }
    ConnectShoken();
}
