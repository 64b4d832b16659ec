// The main window's controls with their captions, groups, initial states and short-cuts.
#include "editor/ui/yotarimuPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QScrollBar>
#include <type_traits>

#include "editor/ui/yotarimu.h"

namespace {

using K = ControlKind;

// Eight ideographic blanks: the plan labels show only their colour.
#define BLANKS "　　　　　　　　"

// Each row is one control: its kind, its caption, the name of the panel or group it sits in, its
// initial state flags, and its cell in that parent's grid as row, column and, where given, row and
// column spans. Every panel and group row comes before the rows placed inside it. FindControls and
// StyleControls look controls up by these names, so renaming a row needs the same change there.
// Rows with an empty name are never looked up, which is why the １階 floor label and its 評点 title
// cannot be gathered.
const ControlRow PANEL[] = {
    // name, kind, caption, group, state, {row, column, row span, column span}
    // Two columns side by side, read top to bottom and then left to right: on a laptop screen the whole panel, the
    // results included, shows without scrolling. The first column holds the choices of what to edit, the second
    // the results and what the plan shows.
    {"PanelColumn1", K::Panel, "", "", PLAIN, {0, 0}},
    {"PanelColumn2", K::Panel, "", "", PLAIN, {0, 1}},

    {"Buwagaki", K::Button, "上書", "PanelColumn1", PLAIN, {0, 0}},
    {"Bhozon", K::Button, "保存", "PanelColumn1", PLAIN, {0, 1}},

    // The diagnosis settings in force (navy).
    {"Panel3", K::Panel, "", "PanelColumn1", PLAIN, {1, 0, 1, 2}},
    {"Lshindan", K::Label, "精密診断法１", "Panel3", PLAIN, {0, 0}},
    {"Lhouhou", K::Label, "方法１", "Panel3", PLAIN, {1, 0}},
    {"Lban", K::Label, "偏心率法", "Panel3", PLAIN, {2, 0}},
    {"Lhitsuyou", K::Label, "建築基準法", "Panel3", PLAIN, {3, 0}},

    {"G3", K::Group, "診断対象", "PanelColumn1", PLAIN, {2, 0, 1, 2}},
    {"Rgenkyou", K::Radio, "現況", "G3", CHECKED | BOLD, {0, 0}},
    {"Lgenkyou", K::Label, BLANKS, "G3", PLAIN, {0, 1}},
    {"Rkaishu1", K::Radio, "改修案１", "G3", DISABLED, {1, 0}},
    {"Lkaishu1", K::Label, BLANKS, "G3", HIDDEN | DISABLED, {1, 1}},
    {"Rkaishu2", K::Radio, "改修案２", "G3", DISABLED, {2, 0}},
    {"Lkaishu2", K::Label, BLANKS, "G3", HIDDEN | DISABLED, {2, 1}},
    // The plan on screen and its weight class.
    {"Panel2", K::Panel, "", "G3", PLAIN, {3, 0, 1, 2}},
    {"StaticText1", K::Label, "", "Panel2", BOLD, {0, 0}},
    {"StaticText2", K::Label, "", "Panel2", PLAIN, {1, 0}},
    {"StaticText3", K::Label, "", "Panel2", PLAIN, {2, 0}},
    {"StaticText4", K::Label, "建物重量変更は", "G3", PLAIN, {4, 0, 1, 2}},
    {"StaticText5", K::Label, "下の概要で設定", "G3", PLAIN, {5, 0, 1, 2}},
    {"Bgennkyou", K::Button, "一括編集", "G3", DISABLED, {6, 0, 1, 2}},

    {"G4", K::Group, "階（入力・表示）", "PanelColumn1", PLAIN, {3, 0, 1, 2}},
    {"R1kai", K::Radio, "１階", "G4", CHECKED, {0, 0}},
    {"R2kai", K::Radio, "２階", "G4", PLAIN, {0, 1}},
    {"R3kai", K::Radio, "３階", "G4", DISABLED, {0, 2}},

    // The mode radios, two to a row, then the dialog and undo buttons.
    {"G5", K::Group, "入力", "PanelColumn1", PLAIN, {4, 0, 1, 2}},
    {"Rtoorishin", K::Radio, "通り芯", "G5", BOLD, {0, 0}},
    {"Rkiso", K::Radio, "基礎", "G5", DISABLED, {0, 1}},
    {"Rhashira", K::Radio, "柱", "G5", BOLD, {1, 0}},
    {"Ryaneyuka", K::Radio, "屋根床等", "G5", BOLD, {1, 1}},
    {"Rshitsumei", K::Radio, "文字(室名)", "G5", BOLD, {2, 0}},
    {"Rjiyu", K::Radio, "自由線", "G5", BOLD, {2, 1}},
    {"Ryukashiyou", K::Radio, "屋根床仕様", "G5", DISABLED, {3, 0}},
    {"Rkabe", K::Radio, "壁 (柱)", "G5", BOLD, {3, 1}},
    {"Rhari", K::Radio, "梁等", "G5", DISABLED, {4, 0}},
    {"Rdodai", K::Radio, "矢切等", "G5", DISABLED, {4, 1}},
    {"Bzoning", K::Button, "ゾーニング", "G5", DISABLED, {5, 0}},
    {"Bkabetsuika", K::Button, "耐力要素編集", "G5", PLAIN, {5, 1}},
    {"Brekkado", K::Button, "劣化度確認", "G5", PLAIN, {6, 0, 1, 2}},
    {"StaticText6", K::Label, "↓13手前まで", "G5", PLAIN, {7, 0, 1, 2}},
    {"Bmodoru", K::Button, "戻る", "G5", DISABLED, {8, 0}},
    {"Bsusumu", K::Button, "進む", "G5", DISABLED, {8, 1}},
    {"Bgaiyou", K::Button, "概要", "G5", PLAIN, {9, 0, 1, 2}},

    // The results, one pair of rows per floor, ３階 at the top; the ３階 rows start disabled.
    {"Gkekka", K::Group, "計算結果", "PanelColumn2", PLAIN, {0, 0}},
    {"Label2", K::Label, "Ｘ方向", "Gkekka", PLAIN, {0, 2}},
    {"Label3", K::Label, "Ｙ方向", "Gkekka", PLAIN, {0, 3}},
    {"Label18", K::Label, "３階", "Gkekka", DISABLED, {1, 0, 2, 1}},
    {"Label19", K::Label, "偏心率", "Gkekka", DISABLED, {1, 1}},
    {"L3henx", K::Value, "99.99", "Gkekka", DISABLED, {1, 2}},
    {"L3heny", K::Value, "99.99", "Gkekka", DISABLED, {1, 3}},
    {"Label20", K::Label, "評点", "Gkekka", DISABLED, {2, 1}},
    {"L3hyox", K::Value, "99.99", "Gkekka", DISABLED, {2, 2}},
    {"L3hyoy", K::Value, "99.99", "Gkekka", DISABLED, {2, 3}},
    {"Label11", K::Label, "２階", "Gkekka", PLAIN, {3, 0, 2, 1}},
    {"Label12", K::Label, "偏心率", "Gkekka", PLAIN, {3, 1}},
    {"L2henx", K::Value, "99.99", "Gkekka", PLAIN, {3, 2}},
    {"L2heny", K::Value, "99.99", "Gkekka", PLAIN, {3, 3}},
    {"Label13", K::Label, "評点", "Gkekka", PLAIN, {4, 1}},
    {"L2hyox", K::Value, "99.99", "Gkekka", PLAIN, {4, 2}},
    {"L2hyoy", K::Value, "99.99", "Gkekka", PLAIN, {4, 3}},
    {"", K::Label, "１階", "Gkekka", PLAIN, {5, 0, 2, 1}},
    {"Label4", K::Label, "偏心率", "Gkekka", PLAIN, {5, 1}},
    {"L1henx", K::Value, "99.99", "Gkekka", PLAIN, {5, 2}},
    {"L1heny", K::Value, "99.99", "Gkekka", PLAIN, {5, 3}},
    {"", K::Label, "評点", "Gkekka", PLAIN, {6, 1}},
    {"L1hyox", K::Value, "99.99", "Gkekka", PLAIN, {6, 2}},
    {"L1hyoy", K::Value, "99.99", "Gkekka", PLAIN, {6, 3}},
    {"Label14", K::Label, "柱軸力：", "Gkekka", PLAIN, {7, 0, 1, 2}},
    {"Lnflag", K::Label, "", "Gkekka", HIDDEN, {7, 2, 1, 2}},
    {"Label15", K::Label, "床耐力：", "Gkekka", HIDDEN | DISABLED, {8, 0, 1, 2}},
    {"Lqflag", K::Label, "", "Gkekka", HIDDEN, {8, 2, 1, 2}},
    {"Lqflag2", K::Label, "", "Gkekka", HIDDEN, {9, 0, 1, 4}},
    {"Lqflag3", K::Label, "", "Gkekka", HIDDEN, {10, 0, 1, 4}},
    {"Lqflag4", K::Label, "", "Gkekka", HIDDEN, {11, 0, 1, 4}},
    {"Pkoumen", K::Panel, "", "Gkekka", HIDDEN, {12, 0, 1, 4}},
    {"", K::Label, "剛床柔床", "Pkoumen", PLAIN, {0, 0}},
    {"", K::Label, "簡易判定：", "Pkoumen", PLAIN, {1, 0}},
    {"StaticText7", K::Label, "", "Gkekka", HIDDEN, {13, 0, 1, 4}},
    {"StaticText8", K::Label, "", "Gkekka", HIDDEN, {14, 0, 1, 4}},

    {"G6", K::Group, "画面表示", "PanelColumn2", PLAIN, {1, 0}},
    {"Label1", K::Label, "表示サイズ ＝ １／", "G6", PLAIN, {0, 0}},
    {"SCALE", K::Combo, "30|50|*75|100|150|200", "G6", EDITABLE, {0, 1}}, // the scale can also be typed

    {"GroupBox75", K::Group, "壁(柱)入力時の画面表示", "PanelColumn2", PLAIN, {2, 0}},
    {"Ccnchi",
     K::Check,
     "柱Ｎ値",
     "GroupBox75",
     PLAIN,
     {0, 0},
     "",
     "柱N値　チェックあり：表示する、チェック無し：表示しない"},
    {"Ckaishu",
     K::Check,
     "改修箇所",
     "GroupBox75",
     DISABLED,
     {0, 1},
     "",
     "改修箇所　チェックあり：表示する、チェック無し：表示しない"},
    {"CtakaiW",
     K::Check,
     "他階壁",
     "GroupBox75",
     PLAIN,
     {1, 0},
     "",
     "他階耐力壁or基礎　チェックあり：他階耐力壁、チェック無し：基礎"},
    {"Cwouka",
     K::Check,
     "横架材",
     "GroupBox75",
     DISABLED,
     {1, 1},
     "",
     "横架材応力　チェックあり：表示する、チェック無し：表示しない"},
    {"Cwyouso",
     K::Check,
     "壁要素",
     "GroupBox75",
     CHECKED,
     {2, 0},
     "",
     "壁要素or補強No.　チェックあり：壁要素、チェック無し：補強No."},
    {"Cwtairyoku",
     K::Check,
     "壁耐力",
     "GroupBox75",
     CHECKED,
     {2, 1},
     "",
     "壁耐力　チェックあり：表示する、チェック無し：表示しない"},
    {"Cwteigenchi",
     K::Check,
     "壁低減値",
     "GroupBox75",
     PLAIN,
     {3, 0},
     "",
     "壁低減値or基準耐力　チェックあり：壁低減値、チェック無し：基準耐力"},
    {"Cwkaishu",
     K::Check,
     "改修注意",
     "GroupBox75",
     DISABLED,
     {3, 1},
     "",
     "改修注意　チェックあり：表示する、チェック無し：表示しない"},

    {"GroupBox1", K::Group, "多雪区域の場合", "PanelColumn2", HIDDEN | DISABLED, {3, 0}, "", "多雪区域の場合のみ。"},
    {"Rseki0", K::Radio, "雪なし時", "GroupBox1", CHECKED, {0, 0}},
    {"Rseki1", K::Radio, "積雪時", "GroupBox1", PLAIN, {0, 1}},

    {"GroupBox3", K::Group, "通り芯表示範囲に含める", "PanelColumn2", PLAIN, {4, 0}},
    {"Cshitsumei", K::Check, "室名等", "GroupBox3", PLAIN, {0, 0}},
    {"Cjiyuu", K::Check, "自由線", "GroupBox3", PLAIN, {0, 1}},
    {"Label16", K::Label, "表示不要の通り芯は", "GroupBox3", PLAIN, {1, 0, 1, 2}},
    {"Label17", K::Label, "非表示に変更して下さい。", "GroupBox3", PLAIN, {2, 0, 1, 2}},

    {"GroupBox2", K::Group, "備考", "PanelColumn2", HIDDEN | DISABLED, {5, 0}},
    {"Ccho", K::Check, "耐力無壁も考慮する", "GroupBox2", PLAIN, {0, 0, 1, 2}},
    {"", K::Label, "壁直下率 ＝", "GroupBox2", PLAIN, {1, 0}},
    {"Lkabecho", K::Value, "100.00 %", "GroupBox2", PLAIN, {1, 1}},
    {"", K::Label, "柱直下率 ＝", "GroupBox2", PLAIN, {2, 0}},
    {"Lhashiracho", K::Value, "100.00 %", "GroupBox2", PLAIN, {2, 1}},
    {"", K::Label, "間仕切り壁／外周壁 ＝", "GroupBox2", PLAIN, {3, 0}},
    {"Lkabewariai", K::Value, "100.00 %", "GroupBox2", PLAIN, {3, 1}},
    {"", K::Label, "（間仕切り壁とみなす）", "GroupBox2", PLAIN, {4, 0, 1, 2}},
};

// A Menu row makes a menu. An Action row goes into the menu named in its fourth field, and a
// Separator row adds a divider there. An empty fourth field puts the row on the menu bar itself.
// Rows that stop early leave their remaining fields value-initialised. Some hints hold two parts
// split by a bar. FindControls finds the actions by name, and MakeReportDialogs connects Edit1's
// triggered signal to Edit1Click.
const ControlRow MENUS[] = {
    // name, kind, caption, menu, state, cell (unused), short-cut, hint
    {"File1", K::Menu, "ファイル(&F)", "", PLAIN, {}, "", "ファイル関連のコマンド"},
    {"FileNew1", K::Action, "新規作成(&N)", "File1", PLAIN, {}, "Ctrl+N", "新規|新規ファイルの作成"},
    {"FileOpen1", K::Action, "開く(&O)", "File1", PLAIN, {}, "Ctrl+O", "開く|ファイルを開く"},
    {"FileSave1", K::Action, "保存(&S)", "File1", PLAIN, {}, "Ctrl+S", "保存|現在のファイルを保存"},
    {"FileSaveAs1",
     K::Action,
     "名前を付けて保存(&A)...",
     "File1",
     PLAIN,
     {},
     "",
     "名前を付けて保存|現在のファイルをほかの名前で保存"},
    {"", K::Separator, "", "File1"},
    {"FileExit1", K::Action, "終了(&X)", "File1", PLAIN, {}, "", "終了|アプリケーションの終了"},
    // A menu-bar entry without items that runs a command when clicked; off until the report preview exists.
    {"Edit1", K::BarAction, "報告書・印刷(&R)", ""},
    {"Help1", K::Menu, "ヘルプ(&H)", "", PLAIN, {}, "", "ヘルプトピック"},
    {"H2", K::Action, "ヘルプ(&H)...", "Help1", PLAIN, {}, "Ctrl+H"},
    {"HelpAbout1", K::Action, "バージョン情報(&A)...", "Help1"},
};

// The scroll box asks for the panel's whole width and the vertical scroll bar beside it; it can still be made
// narrower, and then scrolls sideways too.
class PanelScroll : public QScrollArea {
public:
    // Starts from the base hint and, when a widget is set, replaces only the width so that the
    // panel fits without a horizontal scroll bar; the height stays whatever QScrollArea asks for.
    QSize sizeHint() const override {
        QSize hint = QScrollArea::sizeHint();
        if (widget())
            hint.setWidth(widget()->sizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
        return hint;
    }
};

} // namespace

// Builds the panel widget, fills it from PANEL and only then hands it to the scroll area, which
// becomes its parent, so the controls and their layouts already exist when the area takes it; the
// caller takes the returned scroll area.
QScrollArea* BuildPanel() {
    auto* scroll = new PanelScroll;
    // The panel is stretched to the area's size when the area is larger, and it is not squeezed
    // below its minimum; below that, the scroll bars appear instead.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A preferred width lets the window's layout use the sizeHint width above, and an expanding
    // height lets the area take all the spare height.
    scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* panel1 = new QWidget;
    // StyleControls finds the panel by this name, so it must stay Panel1.
    panel1->setObjectName(QStringLiteral("Panel1"));
    BuildControls(panel1, PANEL);
    scroll->setWidget(panel1);
    return scroll;
}

// The tables are static arrays, so the returned spans stay valid for the whole run.
std::span<const ControlRow> PanelControls() {
    return PANEL;
}
std::span<const ControlRow> MenuControls() {
    return MENUS;
}

// This must run once the panel and menus are built inside the form, because every lookup searches
// under the form. FIND turns a member name into the control name and takes the control type from
// the member's pointer type. Each listed member therefore shares its name with a table row, and
// its type has to match the widget that row builds.
void FindControls(TyotarimuForm& form) {
#define FIND(name) form.name = Control<std::remove_pointer_t<decltype(form.name)>>(&form, #name)
    FIND(Buwagaki), FIND(Bhozon), FIND(Lshindan), FIND(Lhouhou), FIND(Lban), FIND(Lhitsuyou);
    FIND(Rgenkyou), FIND(Rkaishu1), FIND(Rkaishu2), FIND(Lgenkyou), FIND(Lkaishu1), FIND(Lkaishu2);
    FIND(Panel2), FIND(StaticText1), FIND(StaticText2), FIND(StaticText3), FIND(Bgennkyou);
    FIND(R1kai), FIND(R2kai), FIND(R3kai);
    FIND(Rtoorishin), FIND(Rkiso), FIND(Rhashira), FIND(Ryaneyuka), FIND(Rshitsumei), FIND(Rjiyu);
    FIND(Ryukashiyou), FIND(Rkabe), FIND(Rhari), FIND(Rdodai);
    FIND(Bzoning), FIND(Bkabetsuika), FIND(Brekkado), FIND(Bmodoru), FIND(Bsusumu), FIND(Bgaiyou);
    FIND(L1henx), FIND(L1heny), FIND(L1hyox), FIND(L1hyoy), FIND(L2henx), FIND(L2heny), FIND(L2hyox), FIND(L2hyoy);
    FIND(L3henx), FIND(L3heny), FIND(L3hyox), FIND(L3hyoy), FIND(Label4), FIND(Label12), FIND(Label19);
    FIND(Label14), FIND(Label15), FIND(Lnflag), FIND(Lqflag), FIND(Lqflag2), FIND(Lqflag3), FIND(Lqflag4);
    FIND(StaticText7), FIND(StaticText8), FIND(Pkoumen), FIND(SCALE);
    FIND(Ccnchi), FIND(Ckaishu), FIND(CtakaiW), FIND(Cwouka), FIND(Cwyouso), FIND(Cwtairyoku), FIND(Cwteigenchi);
    FIND(Cwkaishu), FIND(GroupBox1), FIND(Rseki0), FIND(Rseki1), FIND(Cshitsumei), FIND(Cjiyuu), FIND(GroupBox2);
    FIND(G3), FIND(G4), FIND(G5), FIND(Gkekka), FIND(G6);
    FIND(FileNew1), FIND(FileOpen1), FIND(FileSave1), FIND(FileSaveAs1), FIND(FileExit1), FIND(HelpAbout1);
    FIND(H2), FIND(Edit1);
#undef FIND
    // A row of the result panel: floor name, 偏心率 title, 評点 title and the four values.
    auto row = [&form](const char* name, QWidget* title, const char* hyo, std::initializer_list<QWidget*> values) {
        // The floor names and 評点 titles (Label11, Label13, Label18, Label20) have no members of
        // their own, so they are looked up here as plain widgets by name.
        std::vector<QWidget*> widgets{Control<QWidget>(&form, name), title, Control<QWidget>(&form, hyo)};
        widgets.insert(widgets.end(), values.begin(), values.end());
        return widgets;
    };
    // Only floors 2 and 3 get such a vector. Each holds seven widgets; for floor 2 they are
    // Label11, Label12, Label13, L2henx, L2heny, L2hyox and L2hyoy in that order.
    form.floorRow2 = row("Label11", form.Label12, "Label13", {form.L2henx, form.L2heny, form.L2hyox, form.L2hyoy});
    form.floorRow3 = row("Label18", form.Label19, "Label20", {form.L3henx, form.L3heny, form.L3hyox, form.L3hyoy});
}

// This reads members that FindControls sets, such as Lgenkyou and StaticText1, so it runs after
// FindControls.
void StyleControls(TyotarimuForm& form) {
    // Tight rows and margins, so that both columns fit the height of a laptop screen; each column keeps its controls
    // at the top and the room it does not need below them.
    QWidget* panel1 = Control<QWidget>(&form, "Panel1");
    // findChildren searches all descendants, so a group box nested inside another gets the same
    // settings too: 4 px left and right, 2 px top, 3 px bottom and 2 px between controls.
    for (QGroupBox* group : panel1->findChildren<QGroupBox*>()) {
        group->layout()->setContentsMargins(4, 2, 4, 3);
        group->layout()->setSpacing(2);
    }
    for (const char* name : {"PanelColumn1", "PanelColumn2"}) {
        // The columns' layouts are grids, because the table places their children by cell.
        auto* column = qobject_cast<QGridLayout*>(Control<QWidget>(&form, name)->layout());
        column->setSpacing(3);
        // This adds a stretchable empty row after the last row in use. In column 1, where rows 0
        // to 4 are used, row 5 takes all the spare height and the groups stay packed at the top.
        column->setRowStretch(column->rowCount(), 1);
    }
    // Navy backs the settings block Panel3, which carries white text, and colours the
    // weight-change note in StaticText4 and StaticText5.
    const QColor navy(0, 0, 128);
    auto* panel3 = Control<QWidget>(&form, "Panel3");
    SetControlColour(panel3, QPalette::Window, navy);
    SetControlColour(panel3, QPalette::WindowText, Qt::white);
    panel3->layout()->setContentsMargins(4, 2, 4, 2);
    // With no spacing, the four setting labels sit directly under one another inside the navy
    // block.
    panel3->layout()->setSpacing(0);
    // Without auto-fill a label paints no background, so a Window colour in its palette would not
    // show behind the ideographic blanks.
    for (QLabel* l : {form.Lgenkyou, form.Lkaishu1, form.Lkaishu2})
        l->setAutoFillBackground(true);
    // If IPAGothic is not installed, Qt substitutes another family; the 16 px size and the bold
    // weight still apply to the plan label.
    QFont gothic(QStringLiteral("IPAGothic"));
    gothic.setPixelSize(16);
    gothic.setBold(true);
    form.StaticText1->setFont(gothic);
    for (const char* name : {"StaticText4", "StaticText5"})
        SetControlColour(Control<QWidget>(&form, name), QPalette::WindowText, navy);
    // Dark red marks the undo-depth caption above 戻る and 進む.
    SetControlColour(Control<QWidget>(&form, "StaticText6"), QPalette::WindowText, QColor(128, 0, 0));
}
