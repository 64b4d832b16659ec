// The main window: builds its controls from the control tables, binds the handlers, and runs start-up, the file
// commands, the mode, floor and plan switches and closing.
#include "editor/ui/yotarimu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QUrl>

#include "editor/CentreData.h"
#include "editor/FileCommands.h"
#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "editor/Scale.h"
#include "editor/Toorishin.h"
#include "editor/ui/yotarimuPanel.h"
#include "model/JuuryouKubun.h"
#include "model/Reset.h"
#include "model/Undo.h"
#include "overview/gaiyou2.h"
#include "platform/qt/QtCanvas.h"

namespace {

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TyotarimuForm::TyotarimuForm(Document& doc, DialogPort* dialogs)
    : doc_(doc), ownPrompter_(this), dialogs_(dialogs ? dialogs : this), instanceLock_(QStringLiteral("Yotarimu2012")) {
    setWindowTitle(Q("ヨタリム2012"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    resize(734, 746);
    setAcceptDrops(true); // dropped files are accepted by the window and then ignored

    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Gamen = new QScrollArea;
    Gamen->setWidgetResizable(false);
    Sheet = new SheetView([this](bool changed) { RunHub(changed); });
    Gamen->setWidget(Sheet);
    row->addWidget(Gamen, 1);
    auto* scrollBox1 = new QScrollArea;
    scrollBox1->setFixedWidth(185);
    scrollBox1->setWidgetResizable(true);
    scrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(scrollBox1);
    auto* panel1 = new QWidget;
    scrollBox1->setWidget(panel1);
    setCentralWidget(central);

    showAbout = [this] { HelpAbout1Execute(); };
    BuildControls(panel1, PanelControls());
    BuildMenus(this, MenuControls());
    FindControls(*this);
    StyleControls(*this);
    MakeButtonGroups();
    ConnectPanel();
    MakeModelDialogs();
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
    connect(Buwagaki, &QPushButton::clicked, this, &TyotarimuForm::BuwagakiClick);
    connect(Bhozon, &QPushButton::clicked, this, &TyotarimuForm::FileSave1Execute);
    // Scrolling shows another part of the sheet: render it.
    connect(Gamen->verticalScrollBar(), &QScrollBar::valueChanged, Sheet, &SheetView::InvalidateView);
    connect(Gamen->horizontalScrollBar(), &QScrollBar::valueChanged, Sheet, &SheetView::InvalidateView);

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

// The view to the middle of the sheet; the remembered positions are the ones the scroll bars took.
void TyotarimuForm::CentreView() {
    Gamen->verticalScrollBar()->setValue((Sheet->height() - Gamen->viewport()->height()) / 2);
    Gamen->horizontalScrollBar()->setValue((Sheet->width() - Gamen->viewport()->width()) / 2);
    gamenScrollV = Gamen->verticalScrollBar()->value();
    gamenScrollH = Gamen->horizontalScrollBar()->value();
}

void TyotarimuForm::RunHub(bool changed) {
    EditorState& e = doc_.editor;
    // A. The file named on the command line; nothing is drawn in this pass.
    if (openPending_) {
        openPending_ = false;
        if (OpenHouse(doc_, *this, prompter(), openPendingPath_.toStdString(), OpenFormats::CurrentOnly))
            AfterOpen();
        InvalidateSheet();
        return;
    }
    // B. The normal pass: the whole calculation, then the drawing of the visible part.
    RecalcStatus status = Recalculate(doc_, *this);
    // A condition that stays in place (storey heights of 0) is told once per change, not on every scroll.
    if (!changed)
        status.storeyHeightZero = false;
    Sheet->Render(doc_);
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
    // The overview dialog in confirm mode closes only through its OK: apply what that OK applies.
    OverviewCommitted();
    e.startupPending = 0;
}

void TyotarimuForm::OverviewCommitted() {
    CommitOverviewSettings(doc_, *this);
    struct LabelState {
        QLabel* label;
        const char* text;
        QColor colour;
    } labels[] = {{Lshindan, "一般診断法", QColor(255, 255, 0)},
                  {Lhitsuyou, "必要耐力表", QColor(216, 228, 248)},
                  {Lban, "偏心率法", QColor(216, 228, 248)},
                  {Lhouhou, "方法１", QColor(0, 255, 255)}};
    for (const LabelState& l : labels) {
        l.label->setText(Q(l.text));
        SetControlColour(l.label, QPalette::WindowText, l.colour);
    }
    QLabel* planLabels[PLAN_COUNT] = {Lgenkyou, Lkaishu1, Lkaishu2};
    for (int p = 0; p < PLAN_COUNT; ++p)
        SetControlColour(planLabels[p], QPalette::Window, ToQColor(juuryouKubunColor(doc_.model.juuryouKubun[p])));
    ShowPlanPanel(doc_.editor.curPlan);
    Rkiso->setEnabled(doc_.overview.kisoKobetsu == 1);
    Ryukashiyou->setEnabled(doc_.overview.yukaShiyouKobetsu == 1);
    InvalidateSheet();
}

void TyotarimuForm::FileNew1Execute() {
    if (!FileNew(doc_, *this, *dialogs_))
        return;
    ApplyScale();
    SyncDisplaySwitches();
    UpdateFloorControls();
    // The overview dialog in its normal mode; a new house is not modified by it.
    OverviewCommitted();
    doc_.editor.modified = 0;
    InvalidateSheet();
}

void TyotarimuForm::FileOpen1Execute() {
    // Whether or not a file was read, the view is brought in line and the overview confirmed.
    if (FileOpen(doc_, *this, *dialogs_) != OpenOutcome::Kept)
        AfterOpen();
}

void TyotarimuForm::AfterOpen() {
    EditorState& e = doc_.editor;
    e.toorishinCheckOnce = 1;
    if (CalcDataRange(doc_.model, e).kind == TOORISHIN_BROKEN)
        prompter().Ask(TOORISHIN_BROKEN_TEXT, TOORISHIN_BROKEN_CAPTION, PromptIcon::Error, PromptButtons::Ok);
    // The view to the middle of the sheet, then the offer to move the data there.
    CentreView();
    CentreData(doc_, prompter(), e.dataRange);
    ApplyScale();
    SelectPlanRadio(e.curPlan);
    PlanClick(e.curPlan);
    SyncDisplaySwitches();
    e.gaiyouConfirmPending = 1;
    OverviewCommitted();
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

std::string TyotarimuForm::ChooseOpenPath() {
    return QFileDialog::getOpenFileName(this, QString(), QString(),
                                        Q("ヨタリム2012ファイル (*.kzm);;すべてのファイル (*.*)"))
        .toStdString();
}

std::string TyotarimuForm::ChooseSavePath(const std::string& current) {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kzm"));
    dialog.setNameFilters({Q("ヨタリム2012のファイル (*.kzm)"), Q("すべてのファイル (*.*)")});
    if (!current.empty())
        dialog.selectFile(QString::fromStdString(current));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::string();
    return dialog.selectedFiles().first().toStdString();
}

void TyotarimuForm::ModeClick(InputMode mode) {
    doc_.editor.inputMode = mode;
    ShowToolDialog();
    InvalidateSheet();
}

void TyotarimuForm::FloorClick(int floor) {
    doc_.editor.curFloor = floor;
    doc_.editor.clickState = 0;
    InvalidateSheet();
    ShowToolDialog();
}

void TyotarimuForm::ShowPlanPanel(int plan) {
    static const char* const PLAN_NAMES[PLAN_COUNT] = {"現　況", "改修案１", "改修案２"};
    if (plan < 0 || plan >= PLAN_COUNT)
        return;
    const int kubun = doc_.model.juuryouKubun[plan];
    SetControlColour(Panel2, QPalette::Window, ToQColor(juuryouKubunColor(kubun)));
    const JuuryouKubunText text = juuryouKubunText(kubun);
    StaticText1->setText(Q(PLAN_NAMES[plan]));
    StaticText2->setText(Q(text.first));
    StaticText3->setText(Q(text.second));
}

void TyotarimuForm::PlanClick(int plan) {
    if (plan < 0 || plan >= PLAN_COUNT)
        return;
    EditorState& e = doc_.editor;
    ShowPlanPanel(plan);
    // The snapshots in the undo ring belong to the plan that was on screen: they must not reach another one.
    if (e.curPlan != plan)
        ClearUndo(doc_, *this);
    e.curPlan = plan;
    e.clickState = 0;
    const int top = doc_.model.kaisuu[plan];
    if (top < e.curFloor) {
        const int floor = top >= 1 ? 1 : 0;
        SelectFloorRadio(floor);
        FloorClick(floor);
    }
    InvalidateSheet();
    ShowToolDialog();
    UpdateFloorControls();
}

void TyotarimuForm::UpdateFloorControls() {
    const int k = doc_.model.kaisuu[doc_.editor.curPlan];
    R3kai->setEnabled(k > 1);
    for (QWidget* w : floorRow3)
        w->setEnabled(k > 1);
    R2kai->setEnabled(k > 0);
    for (QWidget* w : floorRow2)
        w->setEnabled(k > 0);
}

void TyotarimuForm::BmodoruClick() {
    Undo(doc_, *this);
    doc_.editor.modified = 1;
    InvalidateSheet();
}

void TyotarimuForm::BsusumuClick() {
    Redo(doc_, *this);
    doc_.editor.modified = 1;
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
    QMessageBox::about(this, Q("バージョン情報"), Q("ヨタリム2012\nVersion 4.2.3"));
}

void TyotarimuForm::H2Click() {
    // The result is not examined: a missing help file says nothing.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(Q("ヨタリム2012.chm"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TyotarimuForm::SetModoruEnabled(bool enabled) {
    Bmodoru->setEnabled(enabled);
}
void TyotarimuForm::SetSusumuEnabled(bool enabled) {
    Bsusumu->setEnabled(enabled);
}

void TyotarimuForm::SetPlanRadioColours(const std::array<Colour, 3>& colours) {
    QRadioButton* radios[] = {Rgenkyou, Rkaishu1, Rkaishu2};
    for (int i = 0; i < 3; ++i) {
        radios[i]->setAutoFillBackground(true);
        SetControlColour(radios[i], QPalette::Window, ToQColor(colours[i]));
    }
}

void TyotarimuForm::SelectPlanRadio(int plan) {
    if (QAbstractButton* b = planGroup_->button(plan))
        b->setChecked(true);
}

void TyotarimuForm::SelectFloorRadio(int floor) {
    if (QAbstractButton* b = floorGroup_->button(floor))
        b->setChecked(true);
}

void TyotarimuForm::SetFloorRadioEnabled(int floor, bool enabled) {
    if (QAbstractButton* b = floorGroup_->button(floor))
        b->setEnabled(enabled);
}

void TyotarimuForm::ClearModeRadios() {
    // An exclusive group cannot be emptied while it is exclusive.
    modeGroup_->setExclusive(false);
    for (QAbstractButton* b : modeGroup_->buttons())
        b->setChecked(false);
    modeGroup_->setExclusive(true);
}

void TyotarimuForm::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void TyotarimuForm::RegisterToolDialog(InputMode mode, QWidget* dialog) {
    if (mode >= 0 && mode < INPUT_MODE_COUNT)
        toolDialogs_[mode] = dialog;
}

void TyotarimuForm::ShowToolDialog() {
    const int mode = doc_.editor.inputMode;
    QWidget* shown = mode >= 0 && mode < INPUT_MODE_COUNT ? toolDialogs_[mode] : nullptr;
    for (QWidget* dialog : toolDialogs_)
        if (dialog && dialog != shown)
            dialog->hide();
    if (shown)
        shown->show();
}

void TyotarimuForm::ShowResultLabels(const ResultLabels& labels) {
    // Only the enabled colours change: a label of a disabled row keeps showing its value greyed.
    auto apply = [](QLabel* label, const LabelState& state) {
        label->setText(QString::fromStdString(state.caption));
        QPalette pal = label->palette();
        const QColor c = ToQColor(state.colour);
        pal.setColor(QPalette::Active, QPalette::WindowText, c);
        pal.setColor(QPalette::Inactive, QPalette::WindowText, c);
        label->setPalette(pal);
    };
    QLabel* hyo[3][2] = {{L1hyox, L1hyoy}, {L2hyox, L2hyoy}, {L3hyox, L3hyoy}};
    QLabel* hen[3][2] = {{L1henx, L1heny}, {L2henx, L2heny}, {L3henx, L3heny}};
    QLabel* title[3] = {Label4, Label12, Label19};
    for (int f = 0; f < 3; ++f) {
        for (int d = 0; d < 2; ++d) {
            apply(hyo[f][d], labels.hyo[f][d]);
            apply(hen[f][d], labels.hen[f][d]);
        }
        title[f]->setText(QString::fromStdString(labels.henTitle[f]));
    }
}
