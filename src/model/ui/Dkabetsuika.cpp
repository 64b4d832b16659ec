// The element library editor's form; its decisions are in model/LibraryEdit.
#include "model/ui/Dkabetsuika.h"

#include <deque>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>

#include "platform/qt/FormBuilder.h"
#include "state/Document.h"

namespace {

using K = ControlKind;

// One column of an element page: field letter, heading, typed length, width in pixels, input method.
struct Column {
    // The letter YousoBoxName joins with the page letter and label number to name a box; that name
    // is also the key in boxes_.
    char field;
    const char* heading;
    // Enforced by the validator in SetUpBox, so texts set by the dialog may be longer.
    int maxLength;
    int width;
    // Sets Qt::WA_InputMethodEnabled on the box; only the 名称 column has it.
    bool inputMethod;
};
// The order matters: ElementPageRows treats index 6 as 表示 by position, while the constructor finds
// it by its field letter 'd'.
constexpr Column ELEMENT_COLUMNS[] = {
    {'n', "名称", 28, 200, true}, {'k', "記号", 4, 44, false},   {'t', "耐力", 6, 52, false},
    {'g', "剛性", 7, 64, false},  {'b', "壁倍率", 4, 52, false}, {'s', "診断", 4, 36, false},
    {'d', "表示", 4, 36, false},
};

// The six pages: caption, page letter, first and last label number, the labels shown, whether 表示 shows.
struct Page {
    const char* caption;
    char page;
    // Boxes are made for every label from first to last; labels past lastShown are made hidden.
    // For example, 土塗り壁 makes No.1-15 but shows No.1-6.
    int first, last, lastShown;
    // When false, the 表示 heading and boxes are hidden, and the constructor leaves those boxes out
    // of boxes_.
    bool hyouji;
    // An empty note adds no row, so the headings start at row 0.
    const char* note;
};
// The three 面材 pages share the letter 'm' with disjoint labels 1-45, so their box names never
// collide. The floor page is built separately as the sixth.
constexpr Page ELEMENT_PAGES[] = {
    {"面材１", 'm', 1, 15, 15, true, ""},   {"面材２", 'm', 16, 30, 30, true, ""},
    {"面材３", 'm', 31, 45, 45, true, ""},  {"筋かい", 's', 1, 15, 13, false, "方向を区別する場合は変更・編集不可"},
    {"土塗り壁", 't', 1, 15, 6, false, ""},
};

// The floor page: group caption, page letter and rows.
struct FloorGroup {
    const char* name;
    const char* caption;
    char page;
    int first, last;
};
// The name is both the group's object name and the parent that its child rows give, and it is
// found again by that name for KeepLeft.
constexpr FloorGroup FLOOR_GROUPS[] = {{"Gshiyou", "仕様", 'y', 17, 21}, {"Ghiuchi", "火打ち", 'h', 10, 14}};

const ControlRow SIDE_CONTROLS[] = {
    {"GroupBox1", K::Group, "定義済みデータ", "", PLAIN, {0, 0}},
    {"Label1", K::Label, "変更の有無", "GroupBox1", PLAIN, {0, 0}},
    {"Cmc", K::Check, "面材", "GroupBox1", PLAIN, {1, 0}},
    {"Csc", K::Check, "筋かい", "GroupBox1", PLAIN, {2, 0}},
    {"Ctc", K::Check, "土塗り壁", "GroupBox1", PLAIN, {3, 0}},
    {"Label2", K::Label, "No1 と No.2 は\n変更不可", "GroupBox1", PLAIN, {4, 0}},
    {"GroupBox2", K::Group, "", "", PLAIN, {1, 0}},
    {"Label3", K::Label, "壁耐力要素\nデータファイル", "GroupBox2", PLAIN, {0, 0}},
    {"Bload", K::Button, "読込", "GroupBox2", PLAIN, {1, 0}},
    {"Bsave", K::Button, "保存", "GroupBox2", PLAIN, {2, 0}},
    {"Label4", K::Label, "定義済みデータの\n変更は要注意 !!", "", PLAIN, {2, 0}},
    {"Label5", K::Label, "壁要素入力後の\n変更は要注意 !!", "", PLAIN, {3, 0}},
    {"OKBtn", K::Button, "OK", "", PLAIN, {4, 0}},
    {"CancelBtn", K::Button, "キャンセル", "", PLAIN, {5, 0}},
};

// Control rows made at run time keep their texts here.
class RowMaker {
public:
    // A deque keeps earlier strings in place as more are added, so the c_str pointers already
    // stored in rows stay valid. A vector could reallocate and leave them dangling. rows must not
    // outlive this RowMaker.
    const char* Keep(std::string s) { return pool_.emplace_back(std::move(s)).c_str(); }
    void Add(std::string name, K kind, std::string caption, const char* group, unsigned state, ControlCell cell) {
        // group is stored as given, not kept; callers pass literals or the static FloorGroup
        // names.
        rows.push_back({Keep(std::move(name)), kind, Keep(std::move(caption)), group, state, cell});
    }
    std::vector<ControlRow> rows;

private:
    std::deque<std::string> pool_;
};

std::string No(int label) {
    return "No." + std::to_string(label);
}

void ElementPageRows(RowMaker& r, const Page& p) {
    int top = 0;
    if (*p.note)
        r.Add("", K::Label, p.note, "", PLAIN, {top++, 0, 1, 8});
    r.Add("", K::Label, "要素No.", "", PLAIN, {top, 0});
    for (int c = 0; c < 7; ++c)
        r.Add("", K::Label, ELEMENT_COLUMNS[c].heading, "", c == 6 && !p.hyouji ? HIDDEN : PLAIN, {top, c + 1});
    for (int label = p.first; label <= p.last; ++label) {
        // For example, 面材２ label 16 with no note gives row 0+1+0 = 1; 筋かい has a note, so its label
        // 1 lands on row 2.
        const int row = top + 1 + label - p.first;
        // On 筋かい, labels 14 and 15 are made hidden; a box is hidden when either its row or its
        // column is.
        const unsigned hidden = label > p.lastShown ? HIDDEN : PLAIN;
        r.Add("", K::Label, No(label), "", hidden, {row, 0});
        for (int c = 0; c < 7; ++c)
            r.Add(YousoBoxName(p.page, ELEMENT_COLUMNS[c].field, label), K::Edit, "", "",
                  hidden | (c == 6 && !p.hyouji ? HIDDEN : PLAIN), {row, c + 1});
    }
}

void FloorPageRows(RowMaker& r) {
    r.Add("", K::Label, "床仕様の定義済みデータは変更出来ません。", "", PLAIN, {0, 0});
    int top = 1;
    for (const FloorGroup& g : FLOOR_GROUPS) {
        // top++ stacks each group below the one before; the rows inside a group count from 0 in
        // the group's own grid.
        r.Add(g.name, K::Group, g.caption, "", PLAIN, {top++, 0});
        r.Add("", K::Label, "要素No.", g.name, PLAIN, {0, 0});
        r.Add("", K::Label, "名称", g.name, PLAIN, {0, 1});
        r.Add("", K::Label, "床倍率", g.name, PLAIN, {0, 2});
        for (int label = g.first; label <= g.last; ++label) {
            // 床仕様 label 17 gives row 1, just under the heading row 0.
            const int row = 1 + label - g.first;
            r.Add("", K::Label, No(label), g.name, PLAIN, {row, 0});
            r.Add(YousoBoxName(g.page, 'n', label), K::Edit, "", g.name, PLAIN, {row, 1});
            r.Add(YousoBoxName(g.page, 'b', label), K::Edit, "", g.name, PLAIN, {row, 2});
        }
    }
}

// Typed length by a validator: a maximum length would also cut the texts the dialog sets.
void SetUpBox(QLineEdit* box, int maxLength, int width, bool inputMethod) {
    // DotMatchesEverythingOption makes every character count toward the limit, line breaks
    // included. The box is the validator's parent and owns it.
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^.{0,%1}$").arg(maxLength), QRegularExpression::DotMatchesEverythingOption),
        box));
    box->setFixedWidth(width);
    box->setAttribute(Qt::WA_InputMethodEnabled, inputMethod);
}

// The spare width goes right of the last column, not between the labels and the boxes.
void KeepLeft(QWidget* w) {
    // The cast is unchecked: w must already carry the grid layout that BuildControls gave it.
    auto* grid = static_cast<QGridLayout*>(w->layout());
    // The stretch goes on the first column past the used ones, which is empty.
    grid->setColumnStretch(grid->columnCount(), 1);
}

} // namespace

TDkabetsuikaDlg::TDkabetsuikaDlg(Document& doc, DialogPort& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint), doc_(doc),
      dialogs_(dialogs), atOpen_(LibraryRows(doc.model)) {
    setObjectName(QStringLiteral("DkabetsuikaDlg"));
    setWindowTitle(QString::fromUtf8("ダイアログ"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    scroll->setWidget(PageControl1);
    // The tab widget follows the scroll area's size, and scroll bars appear only when the area is
    // smaller than the pages need.
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);
    for (const Page& p : ELEMENT_PAGES) {
        auto* page = new QWidget;
        RowMaker r;
        ElementPageRows(r, p);
        BuildControls(page, r.rows);
        KeepLeft(page);
        PageControl1->addTab(page, QString::fromUtf8(p.caption));
        // Boxes on hidden rows are set up and registered too, so they take part in text and
        // enabled updates.
        for (int label = p.first; label <= p.last; ++label)
            for (const Column& c : ELEMENT_COLUMNS) {
                auto* box = Control<QLineEdit>(page, YousoBoxName(p.page, c.field, label).c_str());
                SetUpBox(box, c.maxLength, c.width, c.inputMethod);
                // 表示 boxes on pages without 表示 are set up but left out of boxes_, so they are
                // never filled, enabled or read.
                if (c.field != 'd' || p.hyouji)
                    boxes_.insert(box->objectName(), box);
            }
    }
    auto* floors = new QWidget;
    RowMaker r;
    FloorPageRows(r);
    BuildControls(floors, r.rows);
    // The columns live in each group's grid, not the floor page's, so the spare width is pushed
    // right inside each group.
    for (const FloorGroup& g : FLOOR_GROUPS)
        KeepLeft(Control<QWidget>(floors, g.name));
    PageControl1->addTab(floors, QString::fromUtf8("床仕様"));
    for (const FloorGroup& g : FLOOR_GROUPS)
        for (int label = g.first; label <= g.last; ++label) {
            auto* name = Control<QLineEdit>(floors, YousoBoxName(g.page, 'n', label).c_str());
            auto* value = Control<QLineEdit>(floors, YousoBoxName(g.page, 'b', label).c_str());
            // Same limits and widths as the 名称 and 壁倍率 columns of the element pages.
            SetUpBox(name, 28, 200, true);
            SetUpBox(value, 4, 52, false);
            boxes_.insert(name->objectName(), name);
            boxes_.insert(value->objectName(), value);
        }

    auto* side = new QWidget;
    BuildControls(side, SIDE_CONTROLS);
    layout->addWidget(side);
    SetControlColour(Control<QWidget>(side, "GroupBox2"), QPalette::Window, QColor(255, 255, 192));
    // The Window colour set just above is painted only with auto-fill on.
    Control<QWidget>(side, "GroupBox2")->setAutoFillBackground(true);
    SetControlColour(Control<QWidget>(side, "Label4"), QPalette::WindowText, Qt::red);
    SetControlColour(Control<QWidget>(side, "Label5"), QPalette::WindowText, Qt::blue);
    Cmc = Control<QCheckBox>(side, "Cmc");
    Csc = Control<QCheckBox>(side, "Csc");
    Ctc = Control<QCheckBox>(side, "Ctc");
    Bload = Control<QPushButton>(side, "Bload");
    Bsave = Control<QPushButton>(side, "Bsave");
    OKBtn = Control<QPushButton>(side, "OKBtn");
    CancelBtn = Control<QPushButton>(side, "CancelBtn");
    OKBtn->setDefault(true);
    // Each unlock box is paired with a pointer to its flag in doc_.libraryEdit, so one lambda form
    // serves all three.
    const std::pair<QCheckBox*, bool LibraryEditState::*> unlocks[] = {{Cmc, &LibraryEditState::cmcChecked},
                                                                       {Csc, &LibraryEditState::cscChecked},
                                                                       {Ctc, &LibraryEditState::ctcChecked}};
    for (auto [box, flag] : unlocks)
        connect(box, &QCheckBox::clicked, this, [this, flag = flag](bool checked) {
            doc_.libraryEdit.*flag = checked;
            // The flag is written first because ShowEnabled reads the enabled states from
            // doc_.libraryEdit.
            ShowEnabled();
        });
    connect(OKBtn, &QPushButton::clicked, this, &TDkabetsuikaDlg::OKBtnClick);
    // reject ends in done, so MarkLibraryChange runs on キャンセル as well.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(Bload, &QPushButton::clicked, this, &TDkabetsuikaDlg::BloadClick);
    connect(Bsave, &QPushButton::clicked, this, &TDkabetsuikaDlg::BsaveClick);
    ShowEnabled();
    resize(820, 560);
}

QLineEdit* TDkabetsuikaDlg::Box(const std::string& name) const {
    // Gives nullptr for a name with no registered box; every caller checks for it.
    return boxes_.value(QString::fromStdString(name));
}

void TDkabetsuikaDlg::showEvent(QShowEvent* event) {
    // The dialog is made once and opened many times, so the snapshot and working copies are
    // renewed on each show.
    atOpen_ = LibraryRows(doc_.model);
    CopyLibraryToEdit(doc_.model, doc_.libraryEdit);
    // The unlock boxes show the flags as kept in doc_.libraryEdit, so they carry over between
    // openings.
    Cmc->setChecked(doc_.libraryEdit.cmcChecked);
    Csc->setChecked(doc_.libraryEdit.cscChecked);
    Ctc->setChecked(doc_.libraryEdit.ctcChecked);
    ShowEnabled();
    // Has to follow CopyLibraryToEdit, because the texts come from the working copies just
    // refreshed.
    SetYousoEditFields();
    QDialog::showEvent(event);
}

void TDkabetsuikaDlg::SetYousoEditFields() {
    // The texts put in the boxes are kept so that ApplyYousoEdit and SaveYousoEdit get them
    // alongside what the boxes hold now.
    shown_ = YousoEditTexts(doc_.libraryEdit, doc_.model);
    for (const auto& [name, text] : shown_)
        if (QLineEdit* box = Box(name))
            box->setText(QString::fromStdString(text));
}

void TDkabetsuikaDlg::ShowEnabled() {
    for (const auto& [name, enabled] : YousoEditEnabled(doc_.libraryEdit))
        if (QLineEdit* box = Box(name))
            box->setEnabled(enabled);
}

YousoBoxTexts TDkabetsuikaDlg::Texts() const {
    YousoBoxTexts texts;
    // Reads every registered box, whether hidden or disabled.
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
        texts[it.key().toStdString()] = it.value()->text().toStdString();
    return texts;
}

void TDkabetsuikaDlg::OKBtnClick() {
    // The edit is applied before accept, so done's MarkLibraryChange sees the new live rows.
    ApplyYousoEdit(doc_.model, doc_.libraryEdit, shown_, Texts());
    accept();
}

void TDkabetsuikaDlg::BloadClick() {
    // The boxes are refilled only on a true result; otherwise they keep their texts.
    if (LoadYousoEdit(doc_.libraryEdit, doc_.model, dialogs_))
        SetYousoEditFields();
}

void TDkabetsuikaDlg::BsaveClick() {
    SaveYousoEdit(doc_.libraryEdit, doc_.model, dialogs_, shown_, Texts());
}

void TDkabetsuikaDlg::done(int result) {
    // Compares the live rows with atOpen_ from the last showEvent; it has to run before
    // QDialog::done.
    MarkLibraryChange(doc_, atOpen_);
    QDialog::done(result);
}
