// The foundation tool dialog's form.
#include "editor/ui/Dkiso.h"

#include <QRadioButton>

#include "editor/InputKiso.h"
#include "platform/qt/FormBuilder.h"
#include "state/EditorState.h"

namespace {

using K = ControlKind;

const ControlRow DKISO_CONTROLS[] = {
    {"GroupBox1", K::Group, "基礎仕様", ""},
    {"Rkiso1", K::Radio, "基礎Ⅰ", "GroupBox1", PLAIN, {0, 0}},
    {"Rkiso2", K::Radio, "基礎Ⅱ", "GroupBox1", CHECKED, {1, 0}},
    {"Rkiso3", K::Radio, "基礎Ⅲ", "GroupBox1", PLAIN, {2, 0}},
};

} // namespace

TDkisoDlg::TDkisoDlg(EditorState& e, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), e_(e) {
    setObjectName(QStringLiteral("DkisoDlg"));
    setWindowTitle(QString::fromUtf8("ダイアログ"));
    BuildControls(this, DKISO_CONTROLS);
    Rkiso1 = Control<QRadioButton>(this, "Rkiso1");
    Rkiso2 = Control<QRadioButton>(this, "Rkiso2");
    Rkiso3 = Control<QRadioButton>(this, "Rkiso3");
    // Each lambda captures its own value of kind++, so the three radios map to KISO_1, KISO_1 + 1
    // and KISO_1 + 2 in order. They are wired to clicked, so the setChecked in showEvent does not
    // write back into e_.
    int kind = KISO_1;
    for (QRadioButton* r : {Rkiso1, Rkiso2, Rkiso3})
        connect(r, &QRadioButton::clicked, this, [this, k = kind++] { e_.kisoShurui = k; });
}

void TDkisoDlg::showEvent(QShowEvent* event) {
    QRadioButton* radios[] = {Rkiso1, Rkiso2, Rkiso3};
    // KisoRadioOf turns the class in force into a position in radios, and its result is used
    // without a range check.
    radios[KisoRadioOf(e_.kisoShurui)]->setChecked(true);
    QDialog::showEvent(event);
}
