// The text change dialog's form.
#include "editor/ui/Dmojichange.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "editor/InputMoji.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/TypedLength.h"

namespace {

using K = ControlKind;

// The name row is the only EDITABLE control here, so it takes typed text as well as the preset
// rows.
const ControlRow DMOJICHANGE_CONTROLS[] = {
    {"Label1", K::Label, "入力文字 ＝", "", PLAIN, {0, 0}},
    {"name", K::Combo, "", "", EDITABLE, {0, 1, 1, 2}},
    {"Label2", K::Label, "最初に@ (半角) を付けると縦書きになります。", "", PLAIN, {1, 0, 1, 3}},
    {"Label3", K::Label, "最初に * (半角) を付けると方位記号になります。", "", PLAIN, {2, 0, 1, 3}},
    {"OKBtn", K::Button, "OK", "", PLAIN, {3, 1}},
    {"CancelBtn", K::Button, "キャンセル", "", PLAIN, {3, 2}},
};

} // namespace

TDmojiChangeDlg::TDmojiChangeDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("DmojiChangeDlg"));
    setWindowTitle(QString::fromUtf8("文字の変更"));
    setModal(true);
    BuildControls(this, DMOJICHANGE_CONTROLS);
    name = Control<QComboBox>(this, "name");
    OKBtn = Control<QPushButton>(this, "OKBtn");
    CancelBtn = Control<QPushButton>(this, "CancelBtn");
    // Cleared first so the combo holds only MOJI_PRESETS, in their order, whatever BuildControls
    // put in it.
    name->clear();
    for (std::u16string_view preset : MOJI_PRESETS)
        name->addItem(QString::fromStdU16String(std::u16string(preset)));
    name->setMaxVisibleItems(20);
    // NoInsert keeps Enter from adding a typed text to the preset list; Run still gets the typed
    // text back through currentText.
    name->setInsertPolicy(QComboBox::NoInsert);
    LimitTypedLength(name->lineEdit(), MOJI_TYPED_LENGTH);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TDmojiChangeDlg::Run(std::u16string& text) {
    // Puts the incoming text in the edit field even when it matches no preset.
    name->setEditText(QString::fromStdU16String(text));
    // exec blocks until OK, Cancel or Esc; on anything but accept, text is returned untouched.
    if (exec() != QDialog::Accepted)
        return false;
    // For an editable combo currentText is the edit field's text, so a typed text wins over the
    // highlighted preset.
    text = name->currentText().toStdU16String();
    return true;
}
