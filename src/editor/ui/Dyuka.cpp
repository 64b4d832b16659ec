// The roof/floor tool dialog's form.
#include "editor/ui/Dyuka.h"

#include "editor/Dyukachange.h"
#include "editor/Dyukashiyou.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/QtCanvas.h"
#include "state/Document.h"

// Rows are separated by '|'; a row's position is the shiyou value, since showEvent sets Cshiyou's
// index straight from it. Defined outside the namespace because the change dialog shares it.
const char* const YUKA_KIND_ITEMS =
    "*0) ２階床|1) 吹抜部|2) 跳ね出しバルコニー|3) 軽い屋根|4) 重い屋根|5) 小屋裏収納等|"
    "6) 最大矩形（指示する場合）";

namespace {

using K = ControlKind;

// The weight group lies outside what the dialog shows: hidden, no new region takes a weight from it.
const ControlRow DYUKA_CONTROLS[] = {
    {"GroupBox1", K::Group, "入力形状", "", PLAIN, {0, 0, 1, 2}},
    {"Rkukei", K::Radio, "矩形", "GroupBox1", CHECKED, {0, 0}},
    {"", K::Label, "(2点対角)", "GroupBox1", PLAIN, {0, 1}},
    {"Rsankaku", K::Radio, "三角形", "GroupBox1", PLAIN, {0, 2}},
    {"", K::Label, "(3点)", "GroupBox1", PLAIN, {0, 3}},
    {"", K::Label, "↓見上げた時の仕様", "", PLAIN, {1, 0, 1, 2}},
    {"Cshiyou", K::Combo, YUKA_KIND_ITEMS, "", PLAIN, {2, 0, 1, 2}},
    {"Cgaishu",
     K::Check,
     "外周壁に囲まれない部分",
     "",
     PLAIN,
     {3, 0, 1, 2},
     "",
     "ポーチ屋根・オーバーハング等の外壁に囲まれていない部分の場合にチェックする。"},
    {"", K::Label, "入力階の", "", PLAIN, {4, 0}},
    {"chuui", K::Label, "最大矩形未入力", "", PLAIN, {4, 1}},
    {"Lolive",
     K::Label,
     "最大入力の消去は仕様を変更",
     "",
     PLAIN,
     {5, 0, 1, 2},
     "",
     "最大入力の消去は仕様を「最大矩形」に設定して下さい。"},
    {"GroupBox2", K::Group, "重さ（固定荷重）", "", HIDDEN, {6, 0, 1, 2}, "", "固定荷重の重さを指定します。"},
    {"Romosa1", K::Radio, "軽い", "GroupBox2", CHECKED, {0, 0}},
    {"Romosa2", K::Radio, "重い", "GroupBox2", PLAIN, {0, 1}},
    {"Romosa3", K::Radio, "非常に重い", "GroupBox2", PLAIN, {0, 2}},
    {"Romosa0", K::Radio, "個別", "GroupBox2", PLAIN, {0, 3}},
    {"Eomosa", K::Edit, "0", "GroupBox2", DISABLED, {1, 0}, "", "固定荷重を個別に入力する場合の荷重値"},
    {"", K::Label, "N/㎡", "GroupBox2", PLAIN, {1, 1}},
};

} // namespace

// Used by both region dialogs: caption and colour come from a LabelState computed elsewhere.
void ShowChuui(QLabel* label, const LabelState& chuui) {
    label->setText(QString::fromStdString(chuui.caption));
    SetControlColour(label, QPalette::WindowText, ToQColor(chuui.colour));
}

// WindowStaysOnTopHint keeps this tool window above the plan.
TDyukaDlg::TDyukaDlg(Document& doc, std::function<void()> changed, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint), doc_(doc),
      changed_(std::move(changed)) {
    setObjectName(QStringLiteral("DyukaDlg"));
    setWindowTitle(QString::fromUtf8("屋根床等の設定"));
    BuildControls(this, DYUKA_CONTROLS);
    // Lolive is drawn in olive, 128,128,0.
    SetControlColour(Control<QWidget>(this, "Lolive"), QPalette::WindowText, QColor(128, 128, 0));
    Rkukei = Control<QRadioButton>(this, "Rkukei");
    Rsankaku = Control<QRadioButton>(this, "Rsankaku");
    Cshiyou = Control<QComboBox>(this, "Cshiyou");
    Cgaishu = Control<QCheckBox>(this, "Cgaishu");
    chuui = Control<QLabel>(this, "chuui");
    // Shape 0 is the rectangle, 1 the triangle; showEvent maps any nonzero yukaShape to the
    // triangle.
    connect(Rkukei, &QRadioButton::clicked, this, [this] { ShapeClick(0); });
    connect(Rsankaku, &QRadioButton::clicked, this, [this] { ShapeClick(1); });
    connect(Cshiyou, &QComboBox::activated, this, &TDyukaDlg::CshiyouChange);
    // Stored as 1 or 0.
    connect(Cgaishu, &QCheckBox::clicked, this, [this](bool on) { doc_.editor.yukaSettei.gaishu = on ? 1 : 0; });
    // The note is computed here and in UpdateChuui only; showEvent does not refresh it.
    UpdateChuui();
}

void TDyukaDlg::UpdateChuui() {
    // For the editor's current plan and floor.
    ShowChuui(chuui, YukaChuui(doc_, doc_.editor.curPlan, doc_.editor.curFloor));
}

void TDyukaDlg::showEvent(QShowEvent* event) {
    const EditorState& e = doc_.editor;
    (e.yukaShape ? Rsankaku : Rkukei)->setChecked(true);
    const int item = e.yukaSettei.shiyou;
    // An index outside the combo's rows shows no row rather than a wrong one.
    Cshiyou->setCurrentIndex(item >= 0 && item < Cshiyou->count() ? item : -1);
    Cgaishu->setChecked(e.yukaSettei.gaishu != 0);
    QDialog::showEvent(event);
}

void TDyukaDlg::ShapeClick(int shape) {
    // YukaShapeClick changes the editor first, so changed_ sees the new shape.
    YukaShapeClick(doc_.editor, shape);
    if (changed_)
        changed_();
}

void TDyukaDlg::CshiyouChange(int item) {
    YukaSetteiRec& s = doc_.editor.yukaSettei;
    // Choosing a kind zeroes kaju, tsuika and omosa, so values tied to the earlier kind do not
    // carry over.
    s.kaju = s.tsuika = 0.0;
    s.shiyou = item;
    s.omosa = 0;
}
