// The floor rigidity tool dialog's form.
#include "editor/ui/Dyukashiyou.h"

#include <QGridLayout>
#include <QLabel>

#include "editor/Dyukashiyou.h"
#include "platform/qt/FormBuilder.h"
#include "state/Document.h"

namespace {

using K = ControlKind;

// The same text is given to both legend groups' rows.
constexpr const char* LEGEND_HINT = "改修計画の参考値です。";

// GroupBox1 spans two rows so its radios can stack beside the 仕様 and 火打ち rows.
const ControlRow DYUKASHIYOU_CONTROLS[] = {
    {"GroupBox1", K::Group, "入力形状", "", PLAIN, {0, 0, 2, 1}},
    {"Rkukei", K::Radio, "矩形", "GroupBox1", CHECKED, {0, 0}},
    {"Rsankaku", K::Radio, "三角形", "GroupBox1", PLAIN, {1, 0}},
    {"Label1", K::Label, "仕様", "", PLAIN, {0, 1}},
    {"Cshiyou", K::Combo, "", "", PLAIN, {0, 2}},
    {"Label2", K::Label, "火打ち", "", PLAIN, {1, 1}},
    {"Chiuchi", K::Combo, "", "", PLAIN, {1, 2}},
    {"GroupBox2", K::Group, "床耐力の検証（存在耐力／必要耐力）", "", PLAIN, {2, 0, 1, 3}, "", LEGEND_HINT},
    {"GroupBox3", K::Group, "横架材引抜力（最大の推定値 ｋN）", "", PLAIN, {3, 0, 1, 3}, "", LEGEND_HINT},
};

// The legends' panels, left to right: caption and colour. Nothing reads them.
struct LegendPanel {
    // Text shown on the panel.
    const char* caption;
    // Background colour parts, 0 to 255 each.
    int r, g, b;
};
// Eleven panels for the ratio bands, from ≧1.0 down to ＜0.1.
const LegendPanel FLOOR_CHECK_LEGEND[] = {
    {"≧1.0", 255, 255, 255}, {"≧0.9", 109, 207, 246}, {"≧0.8", 130, 202, 156},  {"≧0.7", 206, 255, 153},
    {"≧0.6", 255, 242, 0},   {"≧0.5", 254, 211, 133}, {"≧0.4", 246, 142, 86},   {"≧0.3", 244, 154, 193},
    {"≧0.2", 236, 0, 140},   {"≧0.1", 237, 28, 36},   {"＜0.1", 150, 150, 150},
};
// Six panels for the pull-out force bands, from ≦3.0 up to >15.9.
const LegendPanel PULL_OUT_LEGEND[] = {
    {"≦3.0", 74, 181, 181},  {"≦7.5", 74, 181, 74},  {"≦8.5", 181, 181, 74},
    {"≦10.1", 181, 131, 74}, {"≦15.9", 181, 74, 74}, {">15.9", 181, 181, 181},
};

// Lays the panels out in row 0, panel i in column i, e.g. eleven columns for the floor check
// legend.
template <std::size_t N> void FillLegend(QWidget* group, const LegendPanel (&panels)[N]) {
    // qobject_cast gives null when the group's layout is not a QGridLayout; then the panels are
    // made but not placed.
    auto* grid = qobject_cast<QGridLayout*>(group->layout());
    for (std::size_t i = 0; i < N; ++i) {
        auto* panel = new QLabel(QString::fromUtf8(panels[i].caption));
        panel->setAlignment(Qt::AlignCenter);
        panel->setAutoFillBackground(true);
        panel->setFrameShape(QFrame::Panel);
        SetControlColour(panel, QPalette::Window, QColor(panels[i].r, panels[i].g, panels[i].b));
        if (grid)
            grid->addWidget(panel, 0, static_cast<int>(i));
    }
}

// Rebuilds the rows and selects selected; an out-of-range value, e.g. 5 with three rows, selects
// none.
void Refill(QComboBox* box, const std::vector<std::u16string>& items, int selected) {
    box->clear();
    for (const std::u16string& item : items)
        box->addItem(QString::fromStdU16String(item));
    box->setCurrentIndex(selected >= 0 && selected < box->count() ? selected : -1);
}

} // namespace

TDyukashiyouDlg::TDyukashiyouDlg(Document& doc, std::function<void()> changed, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint), doc_(doc),
      changed_(std::move(changed)) {
    setObjectName(QStringLiteral("DyukashiyouDlg"));
    setWindowTitle(QString::fromUtf8("屋根床仕様の設定"));
    BuildControls(this, DYUKASHIYOU_CONTROLS);
    FillLegend(Control<QWidget>(this, "GroupBox2"), FLOOR_CHECK_LEGEND);
    FillLegend(Control<QWidget>(this, "GroupBox3"), PULL_OUT_LEGEND);
    Rkukei = Control<QRadioButton>(this, "Rkukei");
    Rsankaku = Control<QRadioButton>(this, "Rsankaku");
    Cshiyou = Control<QComboBox>(this, "Cshiyou");
    Chiuchi = Control<QComboBox>(this, "Chiuchi");
    // Taller drop-down lists so more rows show without scrolling.
    Cshiyou->setMaxVisibleItems(22);
    Chiuchi->setMaxVisibleItems(15);
    // One handler for both radios: change the editor's shape, then tell the plan view.
    auto shape = [this](int s) {
        YukaShapeClick(doc_.editor, s);
        if (changed_)
            changed_();
    };
    connect(Rkukei, &QRadioButton::clicked, this, [shape] { shape(0); });
    connect(Rsankaku, &QRadioButton::clicked, this, [shape] { shape(1); });
    // activated fires only on a user pick, so Refill in showEvent does not write these back.
    connect(Cshiyou, &QComboBox::activated, this, [this](int i) { doc_.editor.yukashiyouShiyou = i; });
    connect(Chiuchi, &QComboBox::activated, this, [this](int i) { doc_.editor.yukashiyouHiuchi = i; });
}

void TDyukashiyouDlg::showEvent(QShowEvent* event) {
    const EditorState& e = doc_.editor;
    // The lists are rebuilt from the model on each show, with the editor's stored choices
    // selected.
    Refill(Cshiyou, YukashiyouShiyouItems(doc_.model), e.yukashiyouShiyou);
    Refill(Chiuchi, YukashiyouHiuchiItems(doc_.model), e.yukashiyouHiuchi);
    (e.yukaShape ? Rsankaku : Rkukei)->setChecked(true);
    QDialog::showEvent(event);
}
