// The deterioration view's form, built from the table of its core half.
#include "overview/ui/Drekkado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "overview/Drekkado.h"
#include "overview/gaiyou2.h"
#include "platform/qt/FormBuilder.h"

namespace {

// Reads a UTF-8 text into Qt; every caption from DrekkadoText and each literal built here passes
// through it.
QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// One object name per item for its 存在 box and one for its 劣化 box, indexed by item; TableRows gives
// the boxes these names and the constructor finds them again by the same strings.
constexpr const char* RS_NAMES[REKKA_KOUMOKU_COUNT] = {"rs1", "rs2", "rs3",  "rs4",  "rs5",  "rs6", "rs7",
                                                       "rs8", "rs9", "rs10", "rs11", "rs12", "rs13"};
constexpr const char* RR_NAMES[REKKA_KOUMOKU_COUNT] = {"rr1", "rr2", "rr3",  "rr4",  "rr5",  "rr6", "rr7",
                                                       "rr8", "rr9", "rr10", "rr11", "rr12", "rr13"};
// A box's caption is its item's points, looked up here by the REKKA_HAITEN value, which this table
// covers from 0 to 4.
constexpr const char* HAITEN_TEXT[] = {"0", "1", "2", "3", "4"};

// The enumerators double as grid column numbers, both in each ControlRow's cell and in
// setColumnStretch.
enum Column { BUI, ZAIRYOU, JISHOU, SONZAI, REKKA };

// The control rows of the table: a header, one row of texts per printed row, the 部位 text over the rows it heads,
// the two boxes of an item over the item's rows, and the sums.
std::vector<ControlRow> TableRows() {
    using K = ControlKind;
    const DrekkadoTexts& t = DrekkadoText();
    const std::span<const DrekkadoRow> rows = DrekkadoRows();
    std::vector<ControlRow> table = {
        {"", K::Label, t.bui, "", BOLD, {0, BUI}},       {"", K::Label, t.zairyou, "", BOLD, {0, ZAIRYOU}},
        {"", K::Label, t.jishou, "", BOLD, {0, JISHOU}}, {"", K::Label, t.sonzai, "", BOLD, {0, SONZAI}},
        {"", K::Label, t.rekka, "", BOLD, {0, REKKA}},
    };
    // Grid row 0 holds the headers, so printed row r sits at grid row r + 1, and the sums go at
    // count + 1.
    const int count = static_cast<int>(rows.size());
    for (int r = 0; r < count; ++r) {
        const DrekkadoRow& row = rows[r];
        const int at = r + 1;
        // A non-empty 部位 heads the rows below it whose 部位 is empty: with 部位 texts "A", "", "",
        // "B", the label for A spans three grid rows.
        if (*row.bui) {
            int span = 1;
            while (r + span < count && !*rows[r + span].bui)
                ++span;
            table.push_back({"", K::Label, row.bui, "", PLAIN, {at, BUI, span, 1}});
        }
        table.push_back({"", K::Label, row.zairyou, "", PLAIN, {at, ZAIRYOU}});
        table.push_back({"", K::Label, row.jishou, "", PLAIN, {at, JISHOU}});
        // Each item gets its two boxes once, on its first row, spanning the run of following rows
        // with the same item; this relies on an item's rows being consecutive.
        if (r == 0 || rows[r - 1].item != row.item) {
            int span = 1;
            while (r + span < count && rows[r + span].item == row.item)
                ++span;
            const char* points = HAITEN_TEXT[REKKA_HAITEN[row.item]];
            table.push_back({RS_NAMES[row.item], K::Check, points, "", DISABLED, {at, SONZAI, span, 1}});
            table.push_back({RR_NAMES[row.item], K::Check, points, "", DISABLED, {at, REKKA, span, 1}});
        }
    }
    table.push_back({"", K::Label, t.goukei, "", BOLD, {count + 1, JISHOU}});
    table.push_back({"rssum", K::Value, "", "", PLAIN, {count + 1, SONZAI}});
    table.push_back({"rrsum", K::Value, "", "", PLAIN, {count + 1, REKKA}});
    return table;
}

} // namespace

TDrekkadoDlg::TDrekkadoDlg(Overview& overview, QWidget* parent) : QDialog(parent), overview_(overview) {
    const DrekkadoTexts& t = DrekkadoText();
    setWindowTitle(Q(t.caption));
    // With CustomizeWindowHint and only a title hint, the title bar has no close button, so the
    // dialog is left by OK or キャンセル; it also stays above other windows.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    setFixedSize(646, 612);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    setFont(f);

    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("DrekkadoTable"));
    // Bordered white labels over a grid with zero spacing (set below) draw the table as ruled
    // cells.
    table->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; padding: 1px 3px; background: white; }"));
    BuildControls(table, TableRows());
    // The cast assumes BuildControls gave the table a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(table->layout());
    grid->setSpacing(0);
    // The 劣化事象 column takes all spare width; the other columns keep their natural size.
    grid->setColumnStretch(JISHOU, 1);
    // The longest 劣化事象 takes two lines at this width.
    for (QLabel* label : table->findChildren<QLabel*>())
        label->setWordWrap(true);
    // Looks each item's boxes up by the names TableRows gave them, so the two name tables must
    // match.
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k) {
        rs[k] = Control<QCheckBox>(table, RS_NAMES[k]);
        rr[k] = Control<QCheckBox>(table, RR_NAMES[k]);
        QSizePolicy keep = rr[k]->sizePolicy();
        keep.setRetainSizeWhenHidden(true); // a hidden box leaves its cell in place
        rr[k]->setSizePolicy(keep);
    }
    rssum = Control<QLabel>(table, "rssum");
    rrsum = Control<QLabel>(table, "rrsum");

    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(new QLabel(Q(t.keisuuTitle)));
    factorRow->addWidget(new QLabel(Q(t.keisuuFormula)));
    rekkakeisu = new QLabel;
    rekkakeisu->setObjectName(QStringLiteral("rekkakeisu"));
    QFont big(QStringLiteral("Tahoma"));
    big.setPixelSize(16);
    rekkakeisu->setFont(big);
    rekkakeisu->setMinimumWidth(60);
    factorRow->addWidget(rekkakeisu);
    factorRow->addStretch(1);

    auto* note = new QLabel(Q(t.note));
    note->setAutoFillBackground(true);
    SetControlColour(note, QPalette::Window, QColor(255, 200, 255));

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(Q("キャンセル"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note, 1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* column = new QVBoxLayout(this);
    column->addWidget(table);
    column->addLayout(factorRow);
    column->addLayout(buttons);
}

// Rebuilds every shown value from DrekkadoViewOf on each call, so the dialog keeps no state of its
// own beyond overview_. A 劣化 box is hidden when its view says so, yet its checked state is still
// set.
void TDrekkadoDlg::FormPaint() {
    const DrekkadoView view = DrekkadoViewOf(overview_);
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k) {
        rs[k]->setChecked(view.items[k].sonzai);
        rr[k]->setVisible(view.items[k].rekkaShown);
        rr[k]->setChecked(view.items[k].rekka);
    }
    rssum->setText(QString::fromStdString(view.rssum));
    rrsum->setText(QString::fromStdString(view.rrsum));
    rekkakeisu->setText(QString::fromStdString(view.rekkakeisu));
}

// Painting comes before the base handler, so even the dialog's first frame shows the record as it
// stands when it opens.
void TDrekkadoDlg::showEvent(QShowEvent* event) {
    FormPaint();
    QDialog::showEvent(event);
}
