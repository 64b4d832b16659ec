// The text tool dialog's form.
#include "editor/ui/Dmoji.h"

#include <QLineEdit>
#include <QPushButton>

#include "editor/InputMoji.h"
#include "platform/Text.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/TypedLength.h"
#include "state/Document.h"

namespace {

using K = ControlKind;

// Each row gives object name, kind, caption, parent group, flags and a brace that places the
// control; the object names are what the constructor's Control lookups below must match.
const ControlRow DMOJI_CONTROLS[] = {
    {"Label1", K::Label, "入力：位置を２点指示（同一点でも可）", "", PLAIN, {0, 0, 1, 2}},
    {"Label2", K::Label, "現在の文字 ＝ ", "", PLAIN, {1, 0}},
    {"name", K::Edit, "", "", PLAIN, {1, 1}},
    {"Label3", K::Label, "削除：文字を２点指示（訂正は再入力）", "", PLAIN, {2, 0, 1, 2}},
    {"Label4", K::Label, "文字の位置は四角の点線で表示（同一点の場合は円）", "", PLAIN, {3, 0, 1, 2}},
    {"Ballclear", K::Button, "この階の文字を全消去", "", PLAIN, {4, 0, 1, 2}},
};

} // namespace

TDmojiDlg::TDmojiDlg(Document& doc, MainWindowPort& port, Prompter& prompter, std::function<void()> changed,
                     QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), doc_(doc), port_(port),
      prompter_(prompter), changed_(std::move(changed)) {
    setObjectName(QStringLiteral("DmojiDlg"));
    setWindowTitle(QString::fromUtf8("文字の入力"));
    BuildControls(this, DMOJI_CONTROLS);
    // Control finds the widget by the object name from the table, so renaming a row means renaming
    // it here too.
    name = Control<QLineEdit>(this, "name");
    Ballclear = Control<QPushButton>(this, "Ballclear");
    // A text of a file handed back on deletion may be longer than what can be typed; it stays whole.
    LimitTypedLength(name, MOJI_TYPED_LENGTH);
    name->setAttribute(Qt::WA_InputMethodEnabled, true);
    // Only textEdited writes mojiName, and setText does not emit it, so ShowName filling the field
    // never writes the text back into the editor.
    connect(name, &QLineEdit::textEdited, this,
            [this](const QString& text) { doc_.editor.mojiName = text.toStdU16String(); });
    connect(Ballclear, &QPushButton::clicked, this, &TDmojiDlg::BallclearClick);
}

void TDmojiDlg::BallclearClick() {
    // changed_ runs only when ClearFloorMoji reports true and a callback was given; an empty
    // std::function is skipped.
    if (ClearFloorMoji(doc_, port_, prompter_) && changed_)
        changed_();
}

void TDmojiDlg::ShowName() {
    // Fills the field from the editor without emitting textEdited, so mojiName is left as it is.
    name->setText(QString::fromStdU16String(doc_.editor.mojiName));
}
