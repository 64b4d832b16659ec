// The print dialog's form; its decisions are in reports/Dprint2.
#include "reports/ui/Dprint2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "platform/qt/FormBuilder.h"
#include "platform/qt/QtCanvas.h"
#include "reports/Dprint2.h"
#include "reports/ui/ReportPrinter.h"
#include "state/Document.h"

namespace {

using K = ControlKind;

// The boxes take their captions from the page-kind table.
const ControlRow DPRINT2_CONTROLS[] = {
    {"GroupBox1", K::Group, "印刷するページ", "", PLAIN, {0, 0, 1, 4}, "", "印刷するページを選んで下さい。"},
    {"P1", K::Check, "", "GroupBox1", PLAIN, {0, 0}},
    {"P2", K::Check, "", "GroupBox1", PLAIN, {1, 0}},
    {"P3", K::Check, "", "GroupBox1", PLAIN, {2, 0}},
    {"P4", K::Check, "", "GroupBox1", PLAIN, {3, 0}},
    {"P5", K::Check, "", "GroupBox1", PLAIN, {4, 0}},
    {"P6", K::Check, "", "GroupBox1", PLAIN, {0, 1}},
    {"P7", K::Check, "", "GroupBox1", PLAIN, {1, 1}},
    {"P8", K::Check, "", "GroupBox1", PLAIN, {2, 1}},
    {"P9", K::Check, "", "GroupBox1", PLAIN, {3, 1}},
    {"P10", K::Check, "", "GroupBox1", PLAIN, {4, 1}},
    {"P11", K::Check, "", "GroupBox1", PLAIN, {5, 1}},
    {"P12", K::Check, "", "GroupBox1", PLAIN, {0, 2}},
    {"P13", K::Check, "", "GroupBox1", HIDDEN | DISABLED, {1, 2}},
    {"Label1", K::Label, "チェックシートは除く", "GroupBox1", PLAIN, {3, 2}},
    {"allon", K::Button, "全て選択", "GroupBox1", PLAIN, {4, 2}},
    {"alloff", K::Button, "全て解除", "GroupBox1", PLAIN, {5, 2}},
    {"Bprinter", K::Button, "印刷設定変更", "", PLAIN, {1, 0}, "", "プリンタ・用紙を変える場合に押して下さい。"},
    {"Label2", K::Label, "← プリンタ・用紙を変更する時", "", PLAIN, {1, 1}},
    {"OKBtn", K::Button, "印刷", "", PLAIN, {1, 2}, "", "最初に印刷する時は、プリンター・用紙を尋ねます。"},
    {"CancelBtn", K::Button, "キャンセル", "", PLAIN, {1, 3}},
    {"Label3",
     K::Label,
     "注） 各ページの上部（ヘッダー）に、診断件名・診断士氏名・印刷日時 が印刷されます。",
     "",
     PLAIN,
     {2, 0, 1, 4}},
    {"Label4", K::Label, "提出する際は、一度に連続して印刷 （A4用紙縦） して下さい。", "", PLAIN, {3, 0, 1, 4}},
};

// Index k is page kind k: each name must match a check box row above. P13 is the hidden, disabled
// kind, which keeps a box so the arrays line up by kind.
constexpr const char* BOX_NAMES[PAGE_KINDS] = {"P1", "P2", "P3",  "P4",  "P5",  "P6", "P7",
                                               "P8", "P9", "P10", "P11", "P12", "P13"};

} // namespace

// Builds the form from the control table, then looks each control up by name, so a name changed in
// the table must change here too. Cancel only rejects; nothing is printed or stored.
TDprint2Dlg::TDprint2Dlg(Document& doc, ReportPrinter& printer, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), doc_(doc), printer_(printer),
      prompter_(prompter) {
    setObjectName(QStringLiteral("Dprint2Dlg"));
    setWindowTitle(QString::fromUtf8("報告書・計算書・現地調査表 の印刷"));
    setFont(UiFont());
    setModal(true);
    BuildControls(this, DPRINT2_CONTROLS);
    // A dialog has no status bar: its hints show as tool tips.
    for (const ControlRow& row : DPRINT2_CONTROLS)
        if (*row.hint)
            Control<QWidget>(this, row.name)->setToolTip(QString::fromUtf8(row.hint));
    GroupBox1 = Control<QGroupBox>(this, "GroupBox1");
    // Captions come from the page-kind table, which is why the check box rows leave theirs empty.
    for (int k = 0; k < PAGE_KINDS; ++k) {
        P[k] = Control<QCheckBox>(this, BOX_NAMES[k]);
        const std::u16string_view caption = PAGE_KIND_TABLE[k].printCaption;
        P[k]->setText(QString::fromUtf16(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    allon = Control<QPushButton>(this, "allon");
    alloff = Control<QPushButton>(this, "alloff");
    OKBtn = Control<QPushButton>(this, "OKBtn");
    CancelBtn = Control<QPushButton>(this, "CancelBtn");
    Bprinter = Control<QPushButton>(this, "Bprinter");
    // Return anywhere in the form presses 印刷.
    OKBtn->setDefault(true);
    connect(allon, &QPushButton::clicked, this, &TDprint2Dlg::allonClick);
    connect(alloff, &QPushButton::clicked, this, &TDprint2Dlg::alloffClick);
    connect(Bprinter, &QPushButton::clicked, this, &TDprint2Dlg::BprinterClick);
    connect(OKBtn, &QPushButton::clicked, this, &TDprint2Dlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(501, 265);
}

namespace {

// Reads the ticks in kind order into a record, the form the decision functions in reports/Dprint2
// take.
PrintBoxesRec BoxesOf(QCheckBox* const (&boxes)[PAGE_KINDS]) {
    PrintBoxesRec r{};
    for (int k = 0; k < PAGE_KINDS; ++k)
        r.checked[k] = boxes[k]->isChecked();
    return r;
}

// Writes a record back to the boxes, one per kind, in the same order as BoxesOf reads them.
void ShowBoxes(QCheckBox* const (&boxes)[PAGE_KINDS], const PrintBoxesRec& r) {
    for (int k = 0; k < PAGE_KINDS; ++k)
        boxes[k]->setChecked(r.checked[k]);
}

} // namespace

// Each showing reloads the ticks from the document's pages, so ticks changed in a showing that was
// cancelled do not carry over.
void TDprint2Dlg::showEvent(QShowEvent* event) {
    ShowBoxes(P, PrintBoxesOf(doc_.pages));
    QDialog::showEvent(event);
}

// Goes through the record rather than ticking the boxes here, so which boxes turn on is decided by
// PrintBoxesAllOn from the ticks shown now.
void TDprint2Dlg::allonClick() {
    PrintBoxesRec r = BoxesOf(P);
    PrintBoxesAllOn(r);
    ShowBoxes(P, r);
}

// Like allonClick: the record is read, PrintBoxesAllOff decides, and the result is shown.
void TDprint2Dlg::alloffClick() {
    PrintBoxesRec r = BoxesOf(P);
    PrintBoxesAllOff(r);
    ShowBoxes(P, r);
}

// Changes the printer and paper on the run's printer; the pages' settings go with it.
void TDprint2Dlg::BprinterClick() {
    RunPrinterSetup(doc_.pages, printer_);
}

// One DeviceJob on the run's printer spans every chosen kind, making a single job. It uses the
// plan and renderers its owner set, and the dialog closes after PrintChosenKinds returns.
void TDprint2Dlg::OKBtnClick() {
    DeviceJob job(printer_.printer());
    PrintChosenKinds(doc_, plan, BoxesOf(P), printer_, job, prompter_, renderers);
    accept();
}
