// The main window: command panel, plan view, result panel, menus and the start-up and close sequences.
#pragma once

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <functional>
#include <vector>

#include "model/Document.h"
#include "platform/MainWindowPort.h"
#include "platform/qt/InstanceLock.h"
#include "platform/qt/QtPrompter.h"

class TyotarimuForm;

// The plan view: shows the image the window renders for the visible part of the sheet.
class SheetView : public QWidget {
    Q_OBJECT
public:
    explicit SheetView(TyotarimuForm* form);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TyotarimuForm* form_;
};

class TyotarimuForm : public QMainWindow, public MainWindowPort {
    Q_OBJECT
public:
    TyotarimuForm(Document& doc, Prompter* prompter = nullptr);

    // Start-up: single-instance question, caption, reset, sheet size and the command-line file. Returns false
    // when the user chose not to start a second instance.
    bool FormCreate(const QStringList& arguments);

    Document& doc() { return doc_; }
    Prompter& prompter() { return *prompter_; }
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
    void ShowToolDialog() override;
    void ShowResultLabels(const ResultLabels& labels) override;

    // Controls, named as the other parts of the program know them.
    QPushButton *Buwagaki, *Bhozon;
    QLabel *Lshindan, *Lhouhou, *Lban, *Lhitsuyou;
    QRadioButton *Rgenkyou, *Rkaishu1, *Rkaishu2;
    QLabel *Lgenkyou, *Lkaishu1, *Lkaishu2;
    QWidget* Panel2;
    QLabel *StaticText1, *StaticText2, *StaticText3;
    QPushButton* Bgennkyou;
    QRadioButton *R1kai, *R2kai, *R3kai;
    QRadioButton *Rtoorishin, *Rkiso, *Rhashira, *Ryaneyuka, *Rshitsumei, *Rjiyu, *Ryukashiyou, *Rkabe, *Rhari,
        *Rdodai;
    QPushButton *Bzoning, *Bkabetsuika, *Brekkado, *Bmodoru, *Bsusumu, *Bgaiyou;
    QLabel *L1henx, *L1heny, *L1hyox, *L1hyoy, *L2henx, *L2heny, *L2hyox, *L2hyoy, *L3henx, *L3heny, *L3hyox,
        *L3hyoy;
    QLabel *Label4, *Label12, *Label19; // row titles 偏心率 / ４分割法 of the １階, ２階, ３階 rows
    std::vector<QWidget*> floorRow2, floorRow3; // the ２階 and ３階 rows of the result panel
    QLabel *Label14, *Label15, *Lnflag, *Lqflag, *Lqflag2, *Lqflag3, *Lqflag4, *StaticText7, *StaticText8;
    QWidget* Pkoumen;
    QComboBox* SCALE;
    QCheckBox *Ccnchi, *Ckaishu, *CtakaiW, *Cwouka, *Cwyouso, *Cwtairyoku, *Cwteigenchi, *Cwkaishu;
    QGroupBox* GroupBox1;
    QRadioButton *Rseki0, *Rseki1;
    QCheckBox *Cshitsumei, *Cjiyuu;
    QGroupBox* GroupBox2;
    QGroupBox *G3, *G4, *G5, *Gkekka, *G6;
    QAction *FileNew1, *FileOpen1, *FileSave1, *FileSaveAs1, *FileExit1, *HelpAbout1, *H2, *Edit1;
    QScrollArea* Gamen;
    SheetView* Sheet;

    // Handlers of the command panel.
    void ModeClick(int mode);
    void FloorClick(int floor);
    void PlanClick(int plan);
    void ShowPlanPanel(int plan);
    void UpdateFloorControls();
    void BmodoruClick();
    void BsusumuClick();
    void SCALEChange();
    void ApplyScale();
    // Brings the display check boxes in line with the flags a reset or a load set.
    void SyncDisplaySwitches();
    // The model or the view changed: recompute and redraw. The work runs from a posted event, never inside a
    // paint, so message boxes may open.
    void InvalidateSheet();
    // Only the view moved (scrolling): render again without telling standing conditions again.
    void InvalidateView();
    // The repaint hub: the deferred open, or the calculation and the drawing of the visible part of the sheet.
    void RunHub();
    const QImage& sheetImage() const { return sheetImage_; }
    QPoint sheetImageAt() const { return sheetImageAt_; }

    // File commands.
    void FileNew1Execute();
    void FileOpen1Execute();
    void FileSave1Execute();
    void BuwagakiClick();
    // What the overview dialog's OK applies to the main window (methods, labels, plan colours, title).
    void OverviewCommitted();

    // The file dialogs and the version box, replaceable by tests. A chooser gives an empty path on cancel.
    std::function<QString()> chooseOpenPath;
    std::function<QString(const QString& current)> chooseSavePath;
    std::function<void()> showAbout;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectPanel();
    void ResizeSheet(bool fromFirstLine);
    void Rescale(bool fromFirstLine);
    void BuildPanel(QWidget* panel1);
    void BuildMenus();
    void HelpAbout1Execute();
    void H2Click();

    Document& doc_;
    QtPrompter ownPrompter_;
    Prompter* prompter_;
    InstanceLock instanceLock_;
    QButtonGroup *planGroup_, *floorGroup_, *modeGroup_;
    bool openPending_ = false;
    QString openPendingPath_;
    int gamenScrollV = 0, gamenScrollH = 0;
    bool hubPosted_ = false;
    bool changed_ = true;
    QImage sheetImage_;
    QPoint sheetImageAt_;
    void AfterOpen();
    void StartupBlock();
    void RenderVisibleSheet();
};
