// The main window: builds its controls from the control tables, binds the handlers, and runs start-up, the file
// commands, the mode, floor and plan switches and closing.
#include "editor/ui/yotarimu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QStatusBar>
#include <QUrl>

#include "editor/CentreData.h"
#include "editor/FileCommands.h"
#include "editor/HouseFile.h"
#include "editor/Hover.h"
#include "editor/HoverText.h"
#include "editor/InputTable.h"
#include "editor/PanelCommands.h"
#include "editor/Recalculate.h"
#include "editor/Scale.h"
#include "grid/Toorishin.h"
#include "editor/ui/AboutBox.h"
#include "editor/ui/yotarimuPanel.h"
#include "model/JuuryouKubun.h"
#include "model/Reset.h"
#include "editor/Undo.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/WindowFit.h"

namespace {

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TyotarimuForm::TyotarimuForm(Document& doc, DialogPort* dialogs)
    : doc_(doc), ownPrompter_(this), dialogs_(dialogs ? dialogs : this), instanceLock_(QStringLiteral("Yotarimu2012")) {
    setWindowTitle(Q("ヨタリム2012"));
    setFont(UiFont());
    resize(734, 746);
    setAcceptDrops(true); // dropped files are accepted by the window and then ignored
    // Every dialog the window opens shows its whole caption and fits the screen.
    FitWindowsAsTheyShow();

    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Gamen = new QScrollArea;
    Gamen->setObjectName(QStringLiteral("Gamen"));
    Gamen->setWidgetResizable(false);
    // The plan view takes the width the command panel leaves.
    Gamen->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    Sheet = new SheetView([this](bool changed) { RunHub(changed); });
    Sheet->setObjectName(QStringLiteral("Sheet"));
    Sheet->SetEditor(doc_, inputs_);
    Sheet->showStatus = [this](const QString& text) { statusBar()->showMessage(text); };
    Sheet->hoverText = HoverText;
    Gamen->setWidget(Sheet);
    row->addWidget(Gamen, 1);
    row->addWidget(BuildPanel());
    setCentralWidget(central);

    showAbout = [this] { HelpAbout1Execute(); };
    BuildMenus(this, MenuControls());
    FindControls(*this);
    StyleControls(*this);
    MakeButtonGroups();
    ConnectPanel();
    MakeModelDialogs();
    MakeReportDialogs();
    MakeKabeDialogs();
    MakeHashiraDialogs();
    MakeRegionDialogs();
    MakeKisoMojiSenTools();
    MakeToorishinTools();
    inputs_ = BindInputTable(InputPorts{*this, *dialogs_});
    statusBar()->showMessage(QString());
}

void TyotarimuForm::MakeButtonGroups() {
    planGroup_ = new QButtonGroup(this);
    int p = 0;
    for (QRadioButton* r : {Rgenkyou, Rkaishu1, Rkaishu2})
        planGroup_->addButton(r, p++);
    floorGroup_ = new QButtonGroup(this);
    int fl = 0;
    for (QRadioButton* r : {R1kai, R2kai, R3kai})
        floorGroup_->addButton(r, fl++);
    modeGroup_ = new QButtonGroup(this);
    for (QRadioButton* r :
         {Rtoorishin, Rkiso, Rhashira, Ryaneyuka, Rshitsumei, Rjiyu, Ryukashiyou, Rkabe, Rhari, Rdodai})
        modeGroup_->addButton(r);
}

void TyotarimuForm::ConnectPanel() {
    const std::pair<QRadioButton*, InputMode> modes[] = {{Rtoorishin, MODE_TOORISHIN},
                                                         {Rhashira, MODE_HASHIRA},
                                                         {Rkabe, MODE_KABE},
                                                         {Ryaneyuka, MODE_YUKA},
                                                         {Ryukashiyou, MODE_YUKASHIYOU},
                                                         {Rshitsumei, MODE_MOJI},
                                                         {Rkiso, MODE_KISO},
                                                         {Rjiyu, MODE_SEN},
                                                         {Rhari, MODE_HARI},
                                                         {Rdodai, MODE_YAGIRI}};
    for (auto [radio, mode] : modes)
        connect(radio, &QRadioButton::clicked, this, [this, m = mode] { ModeClick(m); });
    int f = 0;
    for (QRadioButton* r : {R1kai, R2kai, R3kai})
        connect(r, &QRadioButton::clicked, this, [this, fl = f++] { FloorClick(fl); });
    int p = 0;
    for (QRadioButton* r : {Rgenkyou, Rkaishu1, Rkaishu2})
        connect(r, &QRadioButton::clicked, this, [this, pl = p++] { PlanClick(pl); });
    connect(Bmodoru, &QPushButton::clicked, this, &TyotarimuForm::BmodoruClick);
    connect(Bsusumu, &QPushButton::clicked, this, &TyotarimuForm::BsusumuClick);
    connect(Brekkado, &QPushButton::clicked, this, &TyotarimuForm::BrekkadoClick);
    connect(Bgaiyou, &QPushButton::clicked, this, &TyotarimuForm::BgaiyouClick);
    connect(Buwagaki, &QPushButton::clicked, this, &TyotarimuForm::BuwagakiClick);
    connect(Bhozon, &QPushButton::clicked, this, &TyotarimuForm::FileSave1Execute);
    for (QScrollBar* bar : {Gamen->verticalScrollBar(), Gamen->horizontalScrollBar()}) {
        // Scrolling shows another part of the sheet: render it.
        connect(bar, &QScrollBar::valueChanged, Sheet, &SheetView::InvalidateView);
        // A view or a sheet of another size: a view still to be centred is centred again.
        connect(bar, &QScrollBar::rangeChanged, this, [this] {
            if (keepCentred_)
                ApplyCentre();
        });
        // The user scrolled (bar, wheel or keys): the view stays where the user put it.
        connect(bar, &QScrollBar::actionTriggered, this, [this] { keepCentred_ = false; });
    }

    EditorState& e = doc_.editor;
    const std::pair<QCheckBox*, int EditorState::*> switches[] = {
        {Ccnchi, &EditorState::dispHashiraNchi},
        {Ckaishu, &EditorState::dispKaishu},
        {CtakaiW, &EditorState::dispTakaiKabe},
        {Cwouka, &EditorState::dispOukazai},
        {Cwyouso, &EditorState::dispKabeYouso},
        {Cwtairyoku, &EditorState::dispKabeTairyoku},
        {Cwteigenchi, &EditorState::dispKabeTeigen},
        {Cwkaishu, &EditorState::dispKaishuChuui},
        // The grid's used extent widens over texts and free lines while these are ticked.
        {Cshitsumei, &EditorState::cshitsumeiChecked},
        {Cjiyuu, &EditorState::cjiyuuChecked},
    };
    for (auto [box, flag] : switches)
        connect(box, &QCheckBox::clicked, this, [this, &e, box = box, flag = flag] {
            e.*flag = box->isChecked() ? 1 : 0;
            InvalidateSheet();
        });
    connect(Rseki0, &QRadioButton::clicked, this, [this, &e] {
        e.dispSnow = 0;
        InvalidateSheet();
    });
    connect(Rseki1, &QRadioButton::clicked, this, [this, &e] {
        e.dispSnow = 1;
        InvalidateSheet();
    });
    connect(SCALE, &QComboBox::currentTextChanged, this, &TyotarimuForm::SCALEChange);

    connect(FileNew1, &QAction::triggered, this, &TyotarimuForm::FileNew1Execute);
    connect(FileOpen1, &QAction::triggered, this, &TyotarimuForm::FileOpen1Execute);
    connect(FileSave1, &QAction::triggered, this, &TyotarimuForm::FileSave1Execute);
    connect(FileSaveAs1, &QAction::triggered, this, &TyotarimuForm::FileSave1Execute);
    connect(FileExit1, &QAction::triggered, this, &QWidget::close);
    connect(HelpAbout1, &QAction::triggered, this, &TyotarimuForm::HelpAbout1Execute);
    connect(H2, &QAction::triggered, this, &TyotarimuForm::H2Click);
}

void TyotarimuForm::SyncDisplaySwitches() {
    const EditorState& e = doc_.editor;
    Ccnchi->setChecked(e.dispHashiraNchi != 0);
    Ckaishu->setChecked(e.dispKaishu != 0);
    CtakaiW->setChecked(e.dispTakaiKabe != 0);
    Cwouka->setChecked(e.dispOukazai != 0);
    Cwyouso->setChecked(e.dispKabeYouso != 0);
    Cwtairyoku->setChecked(e.dispKabeTairyoku != 0);
    Cwteigenchi->setChecked(e.dispKabeTeigen != 0);
    Cwkaishu->setChecked(e.dispKaishuChuui != 0);
    Cshitsumei->setChecked(e.cshitsumeiChecked != 0);
    Cjiyuu->setChecked(e.cjiyuuChecked != 0);
    (e.dispSnow ? Rseki1 : Rseki0)->setChecked(true);
}

bool TyotarimuForm::FormCreate(const QStringList& arguments) {
    // 1-2. Another running instance asks first; on Yes both run.
    if (!instanceLock_.TryAcquire()) {
        const PromptAnswer a =
            prompter().Ask("既に起動されています。複数起動しますか？\n\n起動する　　　はい\n\n起動しない　　いいえ",
                           "複数起動？", PromptIcon::Question, PromptButtons::YesNo);
        if (a != PromptAnswer::Yes)
            return false;
    }
    // 3-4.
    StartDocument(doc_, *this);
    SyncDisplaySwitches();
    // 5-6.
    ResizeSheet(false);
    CentreView();
    // 7. The system has split the command line already; the first argument after the program is the file.
    openPendingPath_ = arguments.size() > 1 ? arguments.at(1) : QString();
    openPending_ = !openPendingPath_.isEmpty();
    // 8.
    InvalidateSheet();
    return true;
}

void TyotarimuForm::ResizeSheet(bool fromFirstLine) {
    const Model& m = doc_.model;
    const double ppm = doc_.editor.pixPerMetre;
    const double x0 = fromFirstLine ? m.toorishinX[0] : 0.0;
    const double y0 = fromFirstLine ? m.toorishinY[0] : 0.0;
    Sheet->resize(static_cast<int>((m.toorishinX[GRID_LINES - 1] - x0) * ppm),
                  static_cast<int>((m.toorishinY[GRID_LINES - 1] - y0) * ppm));
}

// The view to the middle of the sheet, and kept there until the user scrolls: the window reaches its final size
// only later (start-up maximises it, the window manager answers when it likes), and every change of the view's or
// the sheet's size centres it again.
void TyotarimuForm::CentreView() {
    keepCentred_ = true;
    ApplyCentre();
}

// The remembered positions are the ones the scroll bars took.
void TyotarimuForm::ApplyCentre() {
    Gamen->verticalScrollBar()->setValue((Sheet->height() - Gamen->viewport()->height()) / 2);
    Gamen->horizontalScrollBar()->setValue((Sheet->width() - Gamen->viewport()->width()) / 2);
    gamenScrollV = Gamen->verticalScrollBar()->value();
    gamenScrollH = Gamen->horizontalScrollBar()->value();
}

void TyotarimuForm::RunHub(bool changed) {
    // A question of the hub runs a nested event loop, where the hub runs again as the view scrolls or resizes: that
    // run draws but asks nothing, so the user meets one question at a time; a change it saw is run again afterwards.
    if (hubRunning_) {
        if (changed)
            Recalculate(doc_, *this);
        Sheet->Render(doc_, doc_.editor.curPlan);
        hubHeldBack_ = hubHeldBack_ || changed;
        return;
    }
    hubRunning_ = true;
    RunHubPass(changed);
    hubRunning_ = false;
    if (hubHeldBack_) {
        hubHeldBack_ = false;
        InvalidateSheet();
    }
}

void TyotarimuForm::RunHubPass(bool changed) {
    EditorState& e = doc_.editor;
    // A. The file named on the command line; nothing is drawn in this pass.
    if (openPending_) {
        openPending_ = false;
        if (OpenHouse(doc_, *this, prompter(), openPendingPath_.toStdString(), OpenFormats::CurrentOnly))
            AfterOpen(false);
        InvalidateSheet();
        return;
    }
    // B. A scroll or a resize shows another part of the same results: draw it, calculate nothing.
    if (!changed) {
        ForgetHighlight(e);
        Sheet->Render(doc_, e.curPlan);
        Sheet->HoverAtPointer();
        return;
    }
    // C. A change: the whole calculation, then the drawing of the visible part.
    const RecalcStatus status =
        RepaintPass(doc_, *this, [this](const Document& doc, int plan) { Sheet->Render(doc, plan); });
    // The status bar describes what lies under the pointer now, not what an undo or an edit took away.
    Sheet->HoverAtPointer();
    ShowRecalcStatus(status, prompter());
    if (e.startupPending && !e.startupShown)
        StartupBlock();
    Buwagaki->setEnabled(e.modified == 1);
}

void TyotarimuForm::StartupBlock() {
    EditorState& e = doc_.editor;
    e.startupShown = 1;
    e.gaiyouConfirmPending = 1;
    setWindowState(windowState() | Qt::WindowMaximized);
    showAbout();
    ShowOverviewDialog();
    e.startupPending = 0;
}

void TyotarimuForm::FileNew1Execute() {
    if (!FileNew(doc_, *this, *dialogs_))
        return;
    ApplyScale();
    SyncDisplaySwitches();
    UpdateFloorControls();
    // The overview dialog in its normal mode; a cancelled one still commits the new house as it stands, which is
    // not modified by either.
    if (!ShowOverviewDialog())
        ApplyOverviewPart(CommitOverviewAtLoad(doc_, doc_.editor.curPlan, *this));
    doc_.editor.modified = 0;
    InvalidateSheet();
}

void TyotarimuForm::FileOpen1Execute() {
    // After a read or a cancelled dialog the view is brought in line; a refused file ends the command untouched.
    if (const OpenOutcome o = FileOpen(doc_, *this, *dialogs_); o == OpenOutcome::Read || o == OpenOutcome::Cancelled)
        AfterOpen();
}

void TyotarimuForm::AfterOpen(bool showOverview) {
    EditorState& e = doc_.editor;
    e.toorishinCheckOnce = 1;
    if (CalcDataRange(doc_.model, e, doc_.grid).kind == TOORISHIN_BROKEN)
        prompter().Ask(TOORISHIN_BROKEN_TEXT, TOORISHIN_BROKEN_CAPTION, PromptIcon::Error, PromptButtons::Ok);
    // The view to the middle of the sheet, then the offer to move the data there.
    CentreView();
    CentreData(doc_, *this, prompter(), doc_.grid.dataRange);
    ApplyScale();
    SelectPlanRadio(e.curPlan);
    PlanClick(e.curPlan);
    SyncDisplaySwitches();
    if (showOverview) {
        e.gaiyouConfirmPending = 1;
        ShowOverviewDialog();
    }
    InvalidateSheet();
}

void TyotarimuForm::FileSave1Execute() {
    if (FileSave(doc_, *this, *dialogs_) != SaveOutcome::NotSaved)
        InvalidateSheet();
}

void TyotarimuForm::BuwagakiClick() {
    if (FileOverwrite(doc_, *this, *dialogs_) != SaveOutcome::NotSaved)
        InvalidateSheet();
}

// The file dialogs open in the folder of the house on screen, an untitled house's in the working folder.
QString TyotarimuForm::HouseFolder() const {
    if (IsUntitled(doc_.editor))
        return QDir::currentPath();
    return QFileInfo(QString::fromStdString(doc_.editor.filePath)).absolutePath();
}

std::string TyotarimuForm::ChooseOpenPath() {
    return QFileDialog::getOpenFileName(this, QString(), HouseFolder(),
                                        Q("ヨタリム2012ファイル (*.kzm);;すべてのファイル (*.*)"))
        .toStdString();
}

std::string TyotarimuForm::ChooseSavePath(const std::string& current) {
    QFileDialog dialog(this, QString(), HouseFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kzm"));
    dialog.setNameFilters({Q("ヨタリム2012のファイル (*.kzm)"), Q("すべてのファイル (*.*)")});
    if (!current.empty())
        dialog.selectFile(QFileInfo(QString::fromStdString(current)).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::string();
    return dialog.selectedFiles().first().toStdString();
}

void TyotarimuForm::ModeClick(InputMode mode) {
    SwitchMode(doc_.editor, mode);
    ShowToolDialog();
    InvalidateSheet();
}

void TyotarimuForm::FloorClick(int floor) {
    SwitchFloor(doc_.editor, floor);
    FloorSwitched();
}

void TyotarimuForm::FloorSwitched() {
    UpdateYukaChuui();
    InvalidateSheet();
    ShowToolDialog();
}

void TyotarimuForm::PlanClick(int plan) {
    const PlanSwitchRec r = SwitchPlan(doc_, *this, plan);
    if (!r.switched)
        return;
    ApplyPlanPanel(r.panel);
    if (r.clampedFloor >= 0)
        SelectFloorRadio(r.clampedFloor);
    FloorSwitched();
    ApplyFloorControls(r.floors);
}

void TyotarimuForm::UpdateFloorControls() {
    ApplyFloorControls(FloorControlsOf(doc_));
}

void TyotarimuForm::ApplyFloorControls(const FloorControlsRec& floors) {
    R3kai->setEnabled(floors.floorEnabled[2]);
    for (QWidget* w : floorRow3)
        w->setEnabled(floors.floorEnabled[2]);
    R2kai->setEnabled(floors.floorEnabled[1]);
    for (QWidget* w : floorRow2)
        w->setEnabled(floors.floorEnabled[1]);
}

void TyotarimuForm::BmodoruClick() {
    UndoStep(doc_, *this);
    UpdateYukaChuui();
    InvalidateSheet();
}

void TyotarimuForm::BsusumuClick() {
    RedoStep(doc_, *this);
    UpdateYukaChuui();
    InvalidateSheet();
}

void TyotarimuForm::SCALEChange() {
    Rescale(false);
}

void TyotarimuForm::ApplyScale() {
    Rescale(true);
}

void TyotarimuForm::Rescale(bool fromFirstLine) {
    const int rv = Sheet->height() - Gamen->height() + 21; // 21: room for the scroll bar
    const int rh = Sheet->width() - Gamen->width() + 21;
    SetScaleFromText(doc_.editor, SCALE->currentText().toStdString());
    ResizeSheet(fromFirstLine);
    gamenScrollV = RescaleScroll(gamenScrollV, Sheet->height() - Gamen->height() + 21, rv);
    gamenScrollH = RescaleScroll(gamenScrollH, Sheet->width() - Gamen->width() + 21, rh);
    Gamen->verticalScrollBar()->setValue(gamenScrollV);
    Gamen->horizontalScrollBar()->setValue(gamenScrollH);
    if (keepCentred_)
        ApplyCentre();
    doc_.editor.clickState = 0;
    InvalidateSheet();
}

void TyotarimuForm::closeEvent(QCloseEvent* event) {
    if (!FileClose(doc_, *this, *dialogs_)) {
        event->ignore();
        return;
    }
    instanceLock_.Release();
    event->accept();
}

void TyotarimuForm::HelpAbout1Execute() {
    TAboutBox aboutBox(this);
    aboutBox.exec();
}

void TyotarimuForm::H2Click() {
    // A missing help file, or one the desktop cannot open, would otherwise do nothing visible.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(Q("ヨタリム2012.chm"));
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        prompter().Ask("ヘルプファイルを開けません。\n\n" + path.toStdString(), "ヘルプ", PromptIcon::Warning,
                       PromptButtons::Ok);
}
