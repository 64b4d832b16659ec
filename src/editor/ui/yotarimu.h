// The main window: owns the command panel, the plan view, the menus and the tool dialogs; start-up and closing.
#pragma once

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "editor/SheetMouse.h"
#include "editor/ui/SheetView.h"
#include "editor/ui/ToolDialogs.h"
#include "state/Document.h"
#include "editor/ui/ToolDialogFrame.h"
#include "model/JuuryouKubun.h"
#include "overview/gaiyou2.h"
#include "platform/DialogPort.h"
#include "platform/MainWindowPort.h"
#include "platform/qt/FileChooser.h"
#include "platform/qt/InstanceLock.h"
#include "platform/qt/QtPrompter.h"
#include "state/InputMode.h"

struct FloorControlsRec;
class TDcopyDlg;
class TDprint2Dlg;
class TDkabetsuikaDlg;
class TDrekkadoDlg;
class Tgaiyou2Dlg;
class TOhoukokusho2Dlg;

class TyotarimuForm : public QMainWindow, public MainWindowPort, public DialogPort {
    Q_OBJECT
public:
    // dialogs replaces the window's own file choosers and message boxes (tests script them).
    explicit TyotarimuForm(Document& doc, DialogPort* dialogs = nullptr);

    // Start-up: single-instance question, caption, reset, sheet size and the command-line file. Returns false
    // when the user chose not to start a second instance.
    bool FormCreate(const QStringList& arguments);

    Document& doc() { return doc_; }
    Prompter& prompter() { return dialogs_->Questions(); }
    const QString& openPendingPath() const { return openPendingPath_; }
    bool openPending() const { return openPending_; }

    // MainWindowPort
    void SetModoruEnabled(bool enabled) override;
    void SetSusumuEnabled(bool enabled) override;
    void SetPlanRadioColours(const std::array<Colour, 3>& colours) override;
    void SelectPlanRadio(int plan) override;
    void SelectFloorRadio(int floor) override;
    void SetFloorRadioEnabled(int floor, bool enabled) override;
    void ClearModeRadios() override;
    void SetCaption(const std::string& caption) override;
    // Hides every tool dialog but the one of the input mode, and shows that one.
    void ShowToolDialog() override;
    void ShowResultLabels(const ResultLabels& labels) override;
    void KabeToolWall(KabeRec& wall) override;
    void HashiraToolChoices(HashiraControlsRec& tool) override;
    void ToolInputDone(int mode) override;

    // DialogPort, with Qt's dialogs.
    Prompter& Questions() override { return ownPrompter_; }
    std::string ChooseOpenPath() override;
    std::string ChooseSavePath(const std::string& current) override;
    std::string ChooseYousoOpenPath() override { return ChooseYousoFilePath(this, false); }
    std::string ChooseYousoSavePath() override { return ChooseYousoFilePath(this, true); }
    void HashiraChange(HashiraHenkouRec& h) override;
    void ShowKabeChange(Document& doc) override;         // the wall change dialog, modal
    void ShowYukachange(YukaHenkouRec& henkou) override; // the change dialog, modal
    bool ChangeMojiText(std::u16string& text) override;
    bool AdjustSenOffset(double (&offset)[4], int& keep) override;
    void ShowAxis(AxisRec& axis) override; // the grid interval dialog, modal

    // A control of the window by its name in the control tables ("Sheet" the plan view, "Gamen" its scroll box), for
    // tests: the controls are the window's own, set only by its handlers and the panel's builder.
    template <class W> W* control(const char* name) const {
        const QString n = QString::fromLatin1(name);
        if constexpr (std::is_base_of_v<QAction, W>)
            return findChild<W*>(n, Qt::FindDirectChildrenOnly);
        else
            return centralWidget()->findChild<W*>(n);
    }

    // Handlers of the command panel.
    void ModeClick(InputMode mode);
    void FloorClick(int floor);
    void PlanClick(int plan);
    void ApplyPlanPanel(const PlanPanel& panel);
    void UpdateFloorControls();
    void ApplyFloorControls(const FloorControlsRec& floors);
    // What the window shows of a floor switch: the region dialog's note, the repaint and the tool dialog.
    void FloorSwitched();
    void BmodoruClick();
    void BsusumuClick();
    void SCALEChange();
    void ApplyScale();
    // Brings the display switches in line with the flags a reset or a load set.
    void SyncDisplaySwitches();
    // The model or the view changed: recompute and redraw (from a posted event).
    void InvalidateSheet() { Sheet->Invalidate(); }
    // The repaint hub: the deferred open, or the calculation and the drawing of the visible part of the sheet.
    void RunHub(bool changed);

    // File commands.
    void FileNew1Execute();
    void FileOpen1Execute();
    void FileSave1Execute();
    void BuwagakiClick();
    // What the overview dialog's OK applies to the main window (methods, labels, plan colours, title).
    // Shows the overview dialog through the dialog port and applies its OK; false when it was cancelled.
    bool ShowOverviewDialog();
    void ApplyOverviewPart(const OverviewWindowPart& part);
    int ShowOverview() override;
    void BgaiyouClick();
    // 劣化度確認: the deterioration view, modal, then the plan repaints.
    void BrekkadoClick();

    // The building model's dialogs, made once (yotarimuDialogs.cpp): 一括編集 and 耐力要素編集.
    TDcopyDlg* DcopyDlg;
    TDkabetsuikaDlg* DkabetsuikaDlg;
    void BgennkyouClick();
    void BkabetsuikaClick();

    // The report preview and the print dialog, made once (yotarimuReports.cpp) so that zoom, tab, page state,
    // printer and chosen kinds last the run. 報告書・印刷 shows the preview of the last change, modally.
    TOhoukokusho2Dlg* Ohoukokusho2Dlg;
    TDprint2Dlg* Dprint2Dlg;
    void Edit1Click();
    // The tool dialogs and the dialogs their inputs open, made once by the window (yotarimuKabe.cpp,
    // yotarimuHashira.cpp, yotarimuYuka.cpp, yotarimuKisoMojiSen.cpp, yotarimuToorishin.cpp) and held together.
    ToolDialogs& tools() { return tools_; }
    void UpdateYukaChuui(); // the roof/floor dialog's note for the floor on screen
    void MakeKisoMojiSenTools();
    void MakeToorishinTools();

    // Makes dialog the tool dialog of mode: each tool dialog registers with one call where the window creates it,
    // and ShowToolDialog finds it by the mode.
    void RegisterToolDialog(InputMode mode, QWidget* dialog);
    QWidget* toolDialog(InputMode mode) const { return tools_.dialog(mode); }

    // The version box, replaceable by tests.
    std::function<void()> showAbout;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend void FindControls(TyotarimuForm& form);
    friend void StyleControls(TyotarimuForm& form);

    // Controls, named as the other parts of the program know them.
    QPushButton *Buwagaki, *Bhozon;                  // 上書, 保存
    QLabel *Lshindan, *Lhouhou, *Lban, *Lhitsuyou;   // the diagnosis settings in force
    QRadioButton *Rgenkyou, *Rkaishu1, *Rkaishu2;    // the plan radios 現況, 改修案１, 改修案２
    QLabel *Lgenkyou, *Lkaishu1, *Lkaishu2;          // the plans' weight-class colours
    QWidget* Panel2;                                 // the plan on screen and its weight class
    QLabel *StaticText1, *StaticText2, *StaticText3; // its name and the two lines of its weight class
    QPushButton* Bgennkyou;                          // 一括編集
    QRadioButton *R1kai, *R2kai, *R3kai;
    // The mode radios 通り芯, 基礎, 柱, 屋根床等, 文字(室名), 自由線, 屋根床仕様, 壁 (柱), 梁等, 矢切等.
    QRadioButton *Rtoorishin, *Rkiso, *Rhashira, *Ryaneyuka, *Rshitsumei, *Rjiyu, *Ryukashiyou, *Rkabe, *Rhari, *Rdodai;
    // ゾーニング, 耐力要素編集, 劣化度確認, 戻る, 進む, 概要
    QPushButton *Bzoning, *Bkabetsuika, *Brekkado, *Bmodoru, *Bsusumu, *Bgaiyou;
    // The result values by floor: 偏心率 (hen) and 評点 (hyo) in X and Y.
    QLabel *L1henx, *L1heny, *L1hyox, *L1hyoy, *L2henx, *L2heny, *L2hyox, *L2hyoy, *L3henx, *L3heny, *L3hyox, *L3hyoy;
    QLabel *Label4, *Label12, *Label19; // row titles 偏心率 / ４分割法 of the １階, ２階, ３階 rows
    std::vector<QWidget*> floorRow2, floorRow3; // the ２階 and ３階 rows of the result panel
    // 柱軸力：, 床耐力： and the result marks the evaluation writes
    QLabel *Label14, *Label15, *Lnflag, *Lqflag, *Lqflag2, *Lqflag3, *Lqflag4, *StaticText7, *StaticText8;
    QWidget* Pkoumen; // 剛床柔床 / 簡易判定：
    QComboBox* SCALE; // the display scale 1/n
    // The display switches 柱Ｎ値, 改修箇所, 他階壁, 横架材, 壁要素, 壁耐力, 壁低減値, 改修注意.
    QCheckBox *Ccnchi, *Ckaishu, *CtakaiW, *Cwouka, *Cwyouso, *Cwtairyoku, *Cwteigenchi, *Cwkaishu;
    QGroupBox* GroupBox1;                  // 多雪区域の場合
    QRadioButton *Rseki0, *Rseki1;         // 雪なし時, 積雪時
    QCheckBox *Cshitsumei, *Cjiyuu;        // 室名等, 自由線 of 通り芯表示範囲に含める
    QGroupBox* GroupBox2;                  // 備考
    QGroupBox *G3, *G4, *G5, *Gkekka, *G6; // 診断対象, 階, 入力, 計算結果, 画面表示
    QAction *FileNew1, *FileOpen1, *FileSave1, *FileSaveAs1, *FileExit1, *HelpAbout1;
    QAction* H2;        // ヘルプ(&H)...
    QAction* Edit1;     // the menu-bar entry 報告書・印刷
    QScrollArea* Gamen; // the scroll box of the plan view
    SheetView* Sheet;

    void MakeButtonGroups();
    void ConnectPanel();
    void MakeModelDialogs();
    void MakeReportDialogs();
    void MakeKabeDialogs();
    void MakeHashiraDialogs();
    void MakeRegionDialogs();
    void ResizeSheet(bool fromFirstLine);
    void Rescale(bool fromFirstLine);
    void CentreView();
    void ApplyCentre();
    void HelpAbout1Execute();
    void H2Click();
    // showOverview false: the start-up block that follows shows the overview dialog, once.
    void AfterOpen(bool showOverview = true);
    void StartupBlock();
    void RunHubPass(bool changed);
    QString HouseFolder() const;

    Document& doc_;
    QtPrompter ownPrompter_;
    DialogPort* dialogs_;
    TDrekkadoDlg* drekkadoDlg_ = nullptr;
    Tgaiyou2Dlg* gaiyou2Dlg_ = nullptr;
    InstanceLock instanceLock_;
    QButtonGroup *planGroup_, *floorGroup_, *modeGroup_;
    ToolDialogs tools_;
    InputTable inputs_; // the input functions the plan view's clicks reach, by mode
    bool openPending_ = false;
    QString openPendingPath_;
    int gamenScrollV = 0, gamenScrollH = 0;
    bool keepCentred_ = false; // the view follows the middle of the sheet until the user scrolls
    bool hubRunning_ = false, hubHeldBack_ = false;
};
