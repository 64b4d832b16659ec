// The main window's components with their captions and initial states, and its start-up sequence.
#include "editor/ui/yotarimu.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <filesystem>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/CentreData.h"
#include "editor/PlanView.h"
#include "editor/Toorishin.h"
#include "editor/Recalculate.h"
#include "editor/Scale.h"
#include "editor/HouseFile.h"
#include "overview/gaiyou2.h"
#include "platform/qt/QtCanvas.h"
#include "model/Reset.h"
#include "model/Undo.h"

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

QRadioButton* Radio(const char* caption, bool bold = false, bool enabled = true) {
    auto* r = new QRadioButton(Q(caption));
    if (bold) {
        QFont f = r->font();
        f.setBold(true);
        r->setFont(f);
    }
    r->setEnabled(enabled);
    return r;
}

QPushButton* Button(const char* caption, bool enabled = true) {
    auto* b = new QPushButton(Q(caption));
    b->setEnabled(enabled);
    return b;
}

QCheckBox* Check(const char* caption, bool checked, bool enabled = true) {
    auto* c = new QCheckBox(Q(caption));
    c->setChecked(checked);
    c->setEnabled(enabled);
    return c;
}

QLabel* Value(const char* text = "99.99") {
    auto* l = new QLabel(Q(text));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

SheetView::SheetView(TyotarimuForm* form) : QWidget(), form_(form) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Light));
    setPalette(pal);
    setMouseTracking(true);
}

void SheetView::paintEvent(QPaintEvent*) {
    // The hub renders into an image outside the paint event; painting only shows it.
    QPainter p(this);
    p.drawImage(form_->sheetImageAt(), form_->sheetImage());
}

TyotarimuForm::TyotarimuForm(Document& doc, Prompter* prompter)
    : doc_(doc), ownPrompter_(this), prompter_(prompter ? prompter : &ownPrompter_),
      instanceLock_(QStringLiteral("Yotarimu2012")) {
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
    Sheet = new SheetView(this);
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

    chooseOpenPath = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            Q("ヨタリム2012ファイル (*.kzm);;すべてのファイル (*.*)"));
    };
    chooseSavePath = [this](const QString& current) {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("kzm"));
        dialog.setNameFilters({Q("ヨタリム2012のファイル (*.kzm)"), Q("すべてのファイル (*.*)")});
        if (!current.isEmpty())
            dialog.selectFile(current);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                        : QString();
    };
    showAbout = [this] { HelpAbout1Execute(); };
    BuildPanel(panel1);
    for (QWidget* w : floorRow3)
        w->setEnabled(false);
    BuildMenus();
    ConnectPanel();
    statusBar()->showMessage(QString());
}

void TyotarimuForm::BuildPanel(QWidget* panel1) {
    auto* v = new QVBoxLayout(panel1);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(3);

    Buwagaki = Button("上書");
    Bhozon = Button("保存");
    auto* files = new QHBoxLayout;
    files->addWidget(Buwagaki);
    files->addWidget(Bhozon);
    v->addLayout(files);

    auto* panel3 = new QWidget;
    panel3->setAutoFillBackground(true);
    QPalette navy = panel3->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    navy.setColor(QPalette::WindowText, Qt::white);
    panel3->setPalette(navy);
    auto* p3 = new QVBoxLayout(panel3);
    p3->setContentsMargins(4, 2, 4, 2);
    p3->setSpacing(0);
    Lshindan = new QLabel(Q("精密診断法１"));
    Lhouhou = new QLabel(Q("方法１"));
    Lban = new QLabel(Q("偏心率法"));
    Lhitsuyou = new QLabel(Q("建築基準法"));
    for (QLabel* l : {Lshindan, Lhouhou, Lban, Lhitsuyou})
        p3->addWidget(l);
    v->addWidget(panel3);

    G3 = new QGroupBox(Q("診断対象"));
    auto* g3 = new QGridLayout(G3);
    Rgenkyou = Radio("現況", true);
    Rgenkyou->setChecked(true);
    Rkaishu1 = Radio("改修案１", false, false);
    Rkaishu2 = Radio("改修案２", false, false);
    const char* blanks = "　　　　　　　　";
    Lgenkyou = new QLabel(Q(blanks));
    Lkaishu1 = new QLabel(Q(blanks));
    Lkaishu2 = new QLabel(Q(blanks));
    for (QLabel* l : {Lgenkyou, Lkaishu1, Lkaishu2})
        l->setAutoFillBackground(true);
    Lkaishu1->setVisible(false);
    Lkaishu1->setEnabled(false);
    Lkaishu2->setVisible(false);
    Lkaishu2->setEnabled(false);
    planGroup_ = new QButtonGroup(this);
    int r = 0;
    for (auto [radio, label] : {std::pair{Rgenkyou, Lgenkyou}, {Rkaishu1, Lkaishu1}, {Rkaishu2, Lkaishu2}}) {
        planGroup_->addButton(radio, r);
        g3->addWidget(radio, r, 0);
        g3->addWidget(label, r, 1);
        ++r;
    }
    Panel2 = new QWidget;
    Panel2->setAutoFillBackground(true);
    auto* panel2 = Panel2;
    auto* p2 = new QVBoxLayout(panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    StaticText1 = new QLabel;
    QFont gothic(QStringLiteral("IPAGothic"));
    gothic.setPixelSize(16);
    gothic.setBold(true);
    StaticText1->setFont(gothic);
    StaticText2 = new QLabel;
    StaticText3 = new QLabel;
    for (QLabel* l : {StaticText1, StaticText2, StaticText3})
        p2->addWidget(l);
    g3->addWidget(panel2, r++, 0, 1, 2);
    auto* st4 = new QLabel(Q("建物重量変更は"));
    auto* st5 = new QLabel(Q("下の概要で設定"));
    for (QLabel* l : {st4, st5}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
        l->setPalette(pal);
        g3->addWidget(l, r++, 0, 1, 2);
    }
    // Its dialog comes later; until then the button stays off.
    Bgennkyou = Button("一括編集", false);
    g3->addWidget(Bgennkyou, r++, 0, 1, 2);
    v->addWidget(G3);

    G4 = new QGroupBox(Q("階（入力・表示）"));
    auto* g4 = new QHBoxLayout(G4);
    R1kai = Radio("１階");
    R1kai->setChecked(true);
    R2kai = Radio("２階");
    R3kai = Radio("３階", false, false);
    floorGroup_ = new QButtonGroup(this);
    int fl = 0;
    for (QRadioButton* b : {R1kai, R2kai, R3kai}) {
        floorGroup_->addButton(b, fl++);
        g4->addWidget(b);
    }
    v->addWidget(G4);

    G5 = new QGroupBox(Q("入力"));
    auto* g5 = new QGridLayout(G5);
    Rtoorishin = Radio("通り芯", true);
    Rkiso = Radio("基礎", false, false);
    Rhashira = Radio("柱", true);
    Ryaneyuka = Radio("屋根床等", true);
    Rshitsumei = Radio("文字(室名)", true);
    Rjiyu = Radio("自由線", true);
    Ryukashiyou = Radio("屋根床仕様", false, false);
    Rkabe = Radio("壁 (柱)", true);
    Rhari = Radio("梁等", false, false);
    Rdodai = Radio("矢切等", false, false);
    modeGroup_ = new QButtonGroup(this);
    int m = 0;
    for (QRadioButton* b :
         {Rtoorishin, Rkiso, Rhashira, Ryaneyuka, Rshitsumei, Rjiyu, Ryukashiyou, Rkabe, Rhari, Rdodai}) {
        modeGroup_->addButton(b);
        g5->addWidget(b, m / 2, m % 2);
        ++m;
    }
    int g5row = (m + 1) / 2;
    Bzoning = Button("ゾーニング", false);
    Bkabetsuika = Button("耐力要素編集", false); // its dialog comes later
    Brekkado = Button("劣化度確認", false);      // its dialog comes later
    g5->addWidget(Bzoning, g5row, 0);
    g5->addWidget(Bkabetsuika, g5row++, 1);
    g5->addWidget(Brekkado, g5row++, 0, 1, 2);
    auto* st6 = new QLabel(Q("↓13手前まで"));
    QPalette maroon = st6->palette();
    maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
    st6->setPalette(maroon);
    g5->addWidget(st6, g5row++, 0, 1, 2);
    Bmodoru = Button("戻る", false);
    Bsusumu = Button("進む", false);
    g5->addWidget(Bmodoru, g5row, 0);
    g5->addWidget(Bsusumu, g5row++, 1);
    Bgaiyou = Button("概要", false); // its dialog comes later
    g5->addWidget(Bgaiyou, g5row++, 0, 1, 2);
    v->addWidget(G5);

    Gkekka = new QGroupBox(Q("計算結果"));
    auto* gk = new QGridLayout(Gkekka);
    gk->addWidget(new QLabel(Q("Ｘ方向")), 0, 2);
    gk->addWidget(new QLabel(Q("Ｙ方向")), 0, 3);
    struct FloorRow {
        const char* name;
        QLabel **henx, **heny, **hyox, **hyoy, **title;
    } rows[] = {
        {"３階", &L3henx, &L3heny, &L3hyox, &L3hyoy, &Label19},
        {"２階", &L2henx, &L2heny, &L2hyox, &L2hyoy, &Label12},
        {"１階", &L1henx, &L1heny, &L1hyox, &L1hyoy, &Label4},
    };
    int kr = 1;
    for (const FloorRow& row : rows) {
        auto* name = new QLabel(Q(row.name));
        auto* hen = *row.title = new QLabel(Q("偏心率"));
        auto* hyo = new QLabel(Q("評点"));
        *row.henx = Value();
        *row.heny = Value();
        *row.hyox = Value();
        *row.hyoy = Value();
        gk->addWidget(name, kr, 0, 2, 1);
        gk->addWidget(hen, kr, 1);
        gk->addWidget(*row.henx, kr, 2);
        gk->addWidget(*row.heny, kr, 3);
        gk->addWidget(hyo, kr + 1, 1);
        gk->addWidget(*row.hyox, kr + 1, 2);
        gk->addWidget(*row.hyoy, kr + 1, 3);
        if (row.henx == &L3henx)
            floorRow3 = {name, hen, hyo, L3henx, L3heny, L3hyox, L3hyoy};
        if (row.henx == &L2henx)
            floorRow2 = {name, hen, hyo, L2henx, L2heny, L2hyox, L2hyoy};
        kr += 2;
    }
    Label14 = new QLabel(Q("柱軸力："));
    Label15 = new QLabel(Q("床耐力："));
    Label15->setEnabled(false);
    Lnflag = new QLabel;
    Lnflag->setVisible(false);
    Lqflag = new QLabel;
    Lqflag->setVisible(false);
    Lqflag2 = new QLabel;
    Lqflag3 = new QLabel;
    Lqflag4 = new QLabel;
    StaticText7 = new QLabel;
    StaticText8 = new QLabel;
    Pkoumen = new QWidget;
    auto* pk = new QVBoxLayout(Pkoumen);
    pk->setContentsMargins(0, 0, 0, 0);
    pk->addWidget(new QLabel(Q("剛床柔床")));
    pk->addWidget(new QLabel(Q("簡易判定：")));
    Pkoumen->setVisible(false);
    gk->addWidget(Label14, kr, 0, 1, 2);
    gk->addWidget(Lnflag, kr++, 2, 1, 2);
    gk->addWidget(Label15, kr, 0, 1, 2);
    gk->addWidget(Lqflag, kr++, 2, 1, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{Lqflag2, Lqflag3, Lqflag4, Pkoumen, StaticText7, StaticText8})
        gk->addWidget(w, kr++, 0, 1, 4);
    v->addWidget(Gkekka);

    G6 = new QGroupBox(Q("画面表示"));
    auto* g6 = new QHBoxLayout(G6);
    g6->addWidget(new QLabel(Q("表示サイズ ＝ １／")));
    SCALE = new QComboBox;
    for (const char* s : {"30", "50", "75", "100", "150", "200"})
        SCALE->addItem(Q(s));
    SCALE->setEditable(true); // the scale can also be typed
    SCALE->setCurrentIndex(2);
    g6->addWidget(SCALE);
    v->addWidget(G6);

    auto* gb75 = new QGroupBox(Q("壁(柱)入力時の画面表示"));
    auto* g75 = new QGridLayout(gb75);
    Ccnchi = Check("柱Ｎ値", false);
    Ckaishu = Check("改修箇所", false, false);
    CtakaiW = Check("他階壁", false);
    Cwouka = Check("横架材", false, false);
    Cwyouso = Check("壁要素", true);
    Cwtairyoku = Check("壁耐力", true);
    Cwteigenchi = Check("壁低減値", false);
    Cwkaishu = Check("改修注意", false, false);
    int c = 0;
    for (QCheckBox* b : {Ccnchi, Ckaishu, CtakaiW, Cwouka, Cwyouso, Cwtairyoku, Cwteigenchi, Cwkaishu}) {
        g75->addWidget(b, c / 2, c % 2);
        ++c;
    }
    v->addWidget(gb75);

    GroupBox1 = new QGroupBox(Q("多雪区域の場合"));
    auto* g1 = new QHBoxLayout(GroupBox1);
    Rseki0 = Radio("雪なし時");
    Rseki0->setChecked(true);
    Rseki1 = Radio("積雪時");
    g1->addWidget(Rseki0);
    g1->addWidget(Rseki1);
    GroupBox1->setVisible(false);
    GroupBox1->setEnabled(false);
    v->addWidget(GroupBox1);

    auto* gb3 = new QGroupBox(Q("通り芯表示範囲に含める"));
    auto* g3b = new QGridLayout(gb3);
    Cshitsumei = Check("室名等", false);
    Cjiyuu = Check("自由線", false);
    g3b->addWidget(Cshitsumei, 0, 0);
    g3b->addWidget(Cjiyuu, 0, 1);
    g3b->addWidget(new QLabel(Q("表示不要の通り芯は")), 1, 0, 1, 2);
    g3b->addWidget(new QLabel(Q("非表示に変更して下さい。")), 2, 0, 1, 2);
    v->addWidget(gb3);

    GroupBox2 = new QGroupBox(Q("備考"));
    auto* g2 = new QGridLayout(GroupBox2);
    g2->addWidget(Check("耐力無壁も考慮する", false), 0, 0, 1, 2);
    int b2 = 1;
    for (const char* caption : {"壁直下率 ＝", "柱直下率 ＝", "間仕切り壁／外周壁 ＝"}) {
        g2->addWidget(new QLabel(Q(caption)), b2, 0);
        g2->addWidget(Value("100.00 %"), b2++, 1);
    }
    g2->addWidget(new QLabel(Q("（間仕切り壁とみなす）")), b2, 0, 1, 2);
    GroupBox2->setVisible(false);
    GroupBox2->setEnabled(false);
    v->addWidget(GroupBox2);
    v->addStretch(1);
}

void TyotarimuForm::BuildMenus() {
    auto action = [this](const char* caption, const char* hint, QKeySequence key = {}) {
        auto* a = new QAction(Q(caption), this);
        if (!key.isEmpty())
            a->setShortcut(key);
        if (hint) {
            const QStringList parts = Q(hint).split(QLatin1Char('|'));
            a->setToolTip(parts.value(0));
            a->setStatusTip(parts.value(1));
        }
        return a;
    };
    FileNew1 = action("新規作成(&N)", "新規|新規ファイルの作成", QKeySequence(Qt::CTRL | Qt::Key_N));
    FileOpen1 = action("開く(&O)", "開く|ファイルを開く", QKeySequence(Qt::CTRL | Qt::Key_O));
    FileSave1 = action("保存(&S)", "保存|現在のファイルを保存", QKeySequence(Qt::CTRL | Qt::Key_S));
    FileSaveAs1 = action("名前を付けて保存(&A)...", "名前を付けて保存|現在のファイルをほかの名前で保存");
    FileExit1 = action("終了(&X)", "終了|アプリケーションの終了");
    HelpAbout1 = action("バージョン情報(&A)...", nullptr);
    H2 = action("ヘルプ(&H)...", nullptr, QKeySequence(Qt::CTRL | Qt::Key_H));

    QMenu* file1 = menuBar()->addMenu(Q("ファイル(&F)"));
    file1->setStatusTip(Q("ファイル関連のコマンド"));
    file1->addAction(FileNew1);
    file1->addAction(FileOpen1);
    file1->addAction(FileSave1);
    file1->addAction(FileSaveAs1);
    file1->addSeparator();
    file1->addAction(FileExit1);
    // A menu-bar entry without items that runs a command when clicked.
    Edit1 = menuBar()->addAction(Q("報告書・印刷(&R)"));
    Edit1->setEnabled(false); // the report preview comes later
    QMenu* help1 = menuBar()->addMenu(Q("ヘルプ(&H)"));
    help1->setStatusTip(Q("ヘルプトピック"));
    help1->addAction(H2);
    help1->addAction(HelpAbout1);

    connect(FileNew1, &QAction::triggered, this, &TyotarimuForm::FileNew1Execute);
    connect(FileOpen1, &QAction::triggered, this, &TyotarimuForm::FileOpen1Execute);
    connect(FileSave1, &QAction::triggered, this, &TyotarimuForm::FileSave1Execute);
    connect(FileSaveAs1, &QAction::triggered, this, &TyotarimuForm::FileSave1Execute);
    connect(FileExit1, &QAction::triggered, this, &QWidget::close);
    connect(HelpAbout1, &QAction::triggered, this, &TyotarimuForm::HelpAbout1Execute);
    connect(H2, &QAction::triggered, this, &TyotarimuForm::H2Click);
}

bool TyotarimuForm::FormCreate(const QStringList& arguments) {
    // 1-2. Another running instance asks first; on Yes both run.
    if (!instanceLock_.TryAcquire()) {
        const PromptAnswer a = prompter_->Ask(
            "既に起動されています。複数起動しますか？\n\n起動する　　　はい\n\n起動しない　　いいえ", "複数起動？",
            PromptIcon::Question, PromptButtons::YesNo);
        if (a != PromptAnswer::Yes)
            return false;
    }
    // 3-4.
    doc_.editor.filePath = "無題";
    UpdateTitle(doc_.editor, *this);
    ResetModel(doc_, *this, RESET_STARTUP);
    SyncDisplaySwitches();
    // 5-6.
    ResizeSheet(false);
    Gamen->verticalScrollBar()->setValue((Sheet->height() - Gamen->viewport()->height()) / 2);
    Gamen->horizontalScrollBar()->setValue((Sheet->width() - Gamen->viewport()->width()) / 2);
    gamenScrollV = Gamen->verticalScrollBar()->value();
    gamenScrollH = Gamen->horizontalScrollBar()->value();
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

void TyotarimuForm::ConnectPanel() {
    const std::pair<QRadioButton*, int> modes[] = {{Rtoorishin, 0}, {Rhashira, 1}, {Rkabe, 2},  {Ryaneyuka, 3},
                                                   {Ryukashiyou, 4}, {Rshitsumei, 5}, {Rkiso, 6}, {Rjiyu, 7},
                                                   {Rhari, 8},       {Rdodai, 9}};
    for (auto [radio, mode] : modes)
        connect(radio, &QRadioButton::clicked, this, [this, m = mode] { ModeClick(m); });
    int f = 0;
    for (QRadioButton* r : {R1kai, R2kai, R3kai})
        connect(r, &QRadioButton::clicked, this, [this, fl = f++] { FloorClick(fl); });
    int p = 0;
    for (QRadioButton* r : {Rgenkyou, Rkaishu1, Rkaishu2})
        connect(r, &QRadioButton::clicked, this, [this, pl = p++] { PlanClick(pl); });
    connect(Bmodoru, &QPushButton::clicked, this, &TyotarimuForm::BmodoruClick);
    connect(Buwagaki, &QPushButton::clicked, this, &TyotarimuForm::BuwagakiClick);
    connect(Bhozon, &QPushButton::clicked, this, &TyotarimuForm::FileSave1Execute);
    // Scrolling shows another part of the sheet: render it.
    connect(Gamen->verticalScrollBar(), &QScrollBar::valueChanged, this, &TyotarimuForm::InvalidateView);
    connect(Gamen->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TyotarimuForm::InvalidateView);
    connect(Bsusumu, &QPushButton::clicked, this, &TyotarimuForm::BsusumuClick);

    EditorState& e = doc_.editor;
    const std::pair<QCheckBox*, int EditorState::*> switches[] = {
        {Ccnchi, &EditorState::dispHashiraNchi},   {Ckaishu, &EditorState::dispKaishu},
        {CtakaiW, &EditorState::dispTakaiKabe},    {Cwouka, &EditorState::dispOukazai},
        {Cwyouso, &EditorState::dispKabeYouso},    {Cwtairyoku, &EditorState::dispKabeTairyoku},
        {Cwteigenchi, &EditorState::dispKabeTeigen}, {Cwkaishu, &EditorState::dispKaishuChuui},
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
    // The grid's used extent reads these two boxes directly.
    connect(Cshitsumei, &QCheckBox::clicked, this, &TyotarimuForm::InvalidateSheet);
    connect(Cjiyuu, &QCheckBox::clicked, this, &TyotarimuForm::InvalidateSheet);
    connect(SCALE, &QComboBox::currentTextChanged, this, &TyotarimuForm::SCALEChange);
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
    (e.dispSnow ? Rseki1 : Rseki0)->setChecked(true);
}

void TyotarimuForm::InvalidateSheet() {
    changed_ = true;
    InvalidateView();
}

void TyotarimuForm::InvalidateView() {
    if (hubPosted_)
        return;
    hubPosted_ = true;
    QMetaObject::invokeMethod(this, &TyotarimuForm::RunHub, Qt::QueuedConnection);
}

void TyotarimuForm::RunHub() {
    hubPosted_ = false;
    EditorState& e = doc_.editor;
    // A. The file named on the command line; nothing is drawn in this pass.
    if (openPending_) {
        openPending_ = false;
        if (OpenHouse(doc_, *this, *prompter_, openPendingPath_.toStdString(), OpenFormats::CurrentOnly))
            AfterOpen();
        InvalidateSheet();
        return;
    }
    // B. The normal pass: the whole calculation, then the drawing of the visible part.
    e.cshitsumeiChecked = Cshitsumei->isChecked() ? 1 : 0;
    e.cjiyuuChecked = Cjiyuu->isChecked() ? 1 : 0;
    RecalcStatus status = Recalculate(doc_, *this);
    // A condition that stays in place (storey heights of 0) is told once per change, not on every scroll.
    if (!changed_)
        status.storeyHeightZero = false;
    changed_ = false;
    RenderVisibleSheet();
    ShowRecalcStatus(status, *prompter_);
    if (e.startupPending && !e.startupShown)
        StartupBlock();
    Buwagaki->setEnabled(e.modified == 1);
}

void TyotarimuForm::RenderVisibleSheet() {
    const QRect visible(-Sheet->x(), -Sheet->y(), Gamen->viewport()->width(), Gamen->viewport()->height());
    const QRect area = visible.intersected(QRect(QPoint(0, 0), Sheet->size()));
    sheetImage_ = QImage(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    sheetImage_.fill(Sheet->palette().color(QPalette::Window));
    sheetImageAt_ = area.topLeft();
    {
        QPainter p(&sheetImage_);
        p.translate(-area.left(), -area.top());
        QtCanvas canvas(p);
        DrawPlan(canvas, doc_, Sheet->width(), Sheet->height(),
                 SheetArea{area.left(), area.top(), area.width(), area.height()});
    }
    Sheet->update();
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
        QPalette pal = l.label->palette();
        pal.setColor(QPalette::WindowText, l.colour);
        l.label->setPalette(pal);
    }
    static const QColor WEIGHT_COLOUR[3] = {QColor(208, 255, 255), QColor(208, 255, 208), QColor(255, 208, 208)};
    QLabel* planLabels[3] = {Lgenkyou, Lkaishu1, Lkaishu2};
    for (int p = 0; p < PLAN_COUNT; ++p) {
        const int k = doc_.model.juuryouKubun[p];
        QPalette pal = planLabels[p]->palette();
        pal.setColor(QPalette::Window, WEIGHT_COLOUR[k >= 0 && k < 3 ? k : 0]);
        planLabels[p]->setPalette(pal);
    }
    ShowPlanPanel(doc_.editor.curPlan);
    Rkiso->setEnabled(doc_.overview.kisoKobetsu == 1);
    Ryukashiyou->setEnabled(doc_.overview.yukaShiyouKobetsu == 1);
    InvalidateSheet();
}

void TyotarimuForm::FileNew1Execute() {
    EditorState& e = doc_.editor;
    if (e.modified == 1 &&
        prompter_->Ask("現在の編集データは破棄されます。\n\n破棄して新規作成する。　　　　　　　はい\n\n"
                       "保存するので新規作成を中止する　　　いいえ",
                       "終了", PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    ResetModel(doc_, *this, RESET_NEW);
    ApplyScale();
    SyncDisplaySwitches();
    UpdateFloorControls();
    // The overview dialog in its normal mode; a new house is not modified by it.
    OverviewCommitted();
    e.modified = 0;
    InvalidateSheet();
}

void TyotarimuForm::FileOpen1Execute() {
    EditorState& e = doc_.editor;
    if (e.modified == 1 &&
        prompter_->Ask("別のデータを読み込むと現在の編集データは破棄されます。\n\n破棄して読み込む　　　　　　　　　　はい"
                       "\n\n保存するので読み込みを中止する　　　いいえ",
                       "読込", PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    e.inputMode = -1;
    ShowToolDialog();
    const QString path = chooseOpenPath();
    if (!path.isEmpty())
        OpenHouse(doc_, *this, *prompter_, path.toStdString());
    // Whether or not a file was read, the view is brought in line and the overview confirmed.
    AfterOpen();
}

void TyotarimuForm::AfterOpen() {
    EditorState& e = doc_.editor;
    e.toorishinCheckOnce = 1;
    e.cshitsumeiChecked = Cshitsumei->isChecked() ? 1 : 0;
    e.cjiyuuChecked = Cjiyuu->isChecked() ? 1 : 0;
    if (CalcDataRange(doc_.model, e).kind == TOORISHIN_BROKEN)
        prompter_->Ask(TOORISHIN_BROKEN_TEXT, TOORISHIN_BROKEN_CAPTION, PromptIcon::Error, PromptButtons::Ok);
    // The view to the middle of the sheet, then the offer to move the data there.
    Gamen->verticalScrollBar()->setValue((Sheet->height() - Gamen->viewport()->height()) / 2);
    Gamen->horizontalScrollBar()->setValue((Sheet->width() - Gamen->viewport()->width()) / 2);
    gamenScrollV = Gamen->verticalScrollBar()->value();
    gamenScrollH = Gamen->horizontalScrollBar()->value();
    CentreData(doc_, *prompter_, e.dataRange);
    ApplyScale();
    SelectPlanRadio(e.curPlan);
    PlanClick(e.curPlan);
    SyncDisplaySwitches();
    e.gaiyouConfirmPending = 1;
    OverviewCommitted();
    InvalidateSheet();
}

void TyotarimuForm::FileSave1Execute() {
    const std::string& current = doc_.editor.filePath;
    const QString path = chooseSavePath(current == "無題" ? QString() : QString::fromStdString(current));
    if (path.isEmpty())
        return;
    SaveHouse(doc_, *this, *prompter_, path.toStdString());
    InvalidateSheet();
}

void TyotarimuForm::BuwagakiClick() {
    std::string path = doc_.editor.filePath;
    if (path == "無題") {
        prompter_->Ask("「名前を付けて保存」でファイル名を付けて下さい。", "ファイル名がありません",
                       PromptIcon::Information, PromptButtons::Ok);
        return;
    }
    // A house read from another extension (.kz3) is written beside it as .kzm.
    std::filesystem::path p(path);
    if (p.extension() != ".kzm")
        p.replace_extension(".kzm");
    const int saved = SaveHouse(doc_, *this, *prompter_, p.string());
    InvalidateSheet();
    if (saved)
        prompter_->Ask("同名のファイル名で保存しました。\n\n元のファイルはＢＡＫファイルにリネームしました。",
                       "上書き保存", PromptIcon::Information, PromptButtons::Ok);
}

void TyotarimuForm::ModeClick(int mode) {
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
    static const char* const PLAN_NAMES[3] = {"現　況", "改修案１", "改修案２"};
    static const char* const WEIGHT_TEXT[3][2] = {
        {"軽い建物", "　　　　"}, {"重い建物", "　　　　"}, {"非常に　", "重い建物"}};
    static const QColor WEIGHT_COLOUR[3] = {QColor(208, 255, 255), QColor(208, 255, 208), QColor(255, 208, 208)};
    if (plan < 0 || plan >= PLAN_COUNT)
        return;
    const int k = doc_.model.juuryouKubun[plan];
    const int cls = k >= 0 && k < 3 ? k : 0;
    QPalette pal = Panel2->palette();
    pal.setColor(QPalette::Window, WEIGHT_COLOUR[cls]);
    Panel2->setPalette(pal);
    StaticText1->setText(Q(PLAN_NAMES[plan]));
    StaticText2->setText(Q(WEIGHT_TEXT[cls][0]));
    StaticText3->setText(Q(WEIGHT_TEXT[cls][1]));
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

void TyotarimuForm::SCALEChange() { Rescale(false); }

void TyotarimuForm::ApplyScale() { Rescale(true); }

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
    EditorState& e = doc_.editor;
    PromptAnswer a = PromptAnswer::No;
    if (e.modified == 1)
        a = prompter_->Ask("保存してから終了しますか？\n\n保存して終了　　　はい\n\n保存しないで終了　いいえ\n\n"
                           "終了しない　　　　キャンセル",
                           "終了", PromptIcon::Question, PromptButtons::YesNoCancel);
    if (a == PromptAnswer::Cancel) {
        event->ignore();
        return;
    }
    if (a == PromptAnswer::Yes) {
        const QString path = chooseSavePath(e.filePath == "無題" ? QString() : QString::fromStdString(e.filePath));
        // A cancelled dialog or a failed save keeps the window open: the house is not lost.
        if (path.isEmpty() || !SaveHouse(doc_, *this, *prompter_, path.toStdString())) {
            event->ignore();
            return;
        }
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

void TyotarimuForm::SetModoruEnabled(bool enabled) { Bmodoru->setEnabled(enabled); }
void TyotarimuForm::SetSusumuEnabled(bool enabled) { Bsusumu->setEnabled(enabled); }

void TyotarimuForm::SetPlanRadioColours(const std::array<Colour, 3>& colours) {
    QRadioButton* radios[] = {Rgenkyou, Rkaishu1, Rkaishu2};
    for (int i = 0; i < 3; ++i) {
        QPalette pal = radios[i]->palette();
        pal.setColor(QPalette::Window, QColor(ColourR(colours[i]), ColourG(colours[i]), ColourB(colours[i])));
        radios[i]->setAutoFillBackground(true);
        radios[i]->setPalette(pal);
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

void TyotarimuForm::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void TyotarimuForm::ShowToolDialog() {
    // No tool dialog exists yet.
}

void TyotarimuForm::ShowResultLabels(const ResultLabels& labels) {
    // Only the enabled colours change: a label of a disabled row keeps showing its value greyed.
    auto apply = [](QLabel* label, const LabelState& state) {
        label->setText(QString::fromStdString(state.caption));
        QPalette pal = label->palette();
        QColor c(ColourR(state.colour), ColourG(state.colour), ColourB(state.colour));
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
