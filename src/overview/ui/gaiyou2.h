// The building overview dialog 調査概要: nine tabs after the paper site-survey form. Every showing loads its
// controls from the record, OK stores them back and commits; in the confirm mode of start-up and of a load only OK
// closes it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <span>
#include <string>

#include "overview/Shoken.h"
#include "overview/gaiyou2.h"
#include "overview/gaiyou2Rules.h"
#include "platform/qt/FormBuilder.h"

struct Document;
class MainWindowPort;
class Prompter;
class QAbstractButton;
class QPlainTextEdit;

// What ties a control to its field, and how the field is coded in it.
enum class Coding : unsigned char {
    None,     // no field: captions, guidance texts, buttons
    Text,     // the text of an edit, editable combo or memo
    Code,     // a radio: checked for its code, stores its code
    Others,   // a radio: its code, and checked for any value no other radio of its group has
    ShowOnly, // a radio checked like Others but storing nothing (露出した躯体あり, whose sub-answer stores)
    Bool,     // a check box 0/1
    Inverse,  // a check box checked for 0, storing 1 when unchecked
    Bit,      // a check box adding its code to a bit set
    BitNone,  // the "none" box of a bit set: checked for 0, adds nothing
    BitOn,    // a radio of a two-radio pair inside a bit set: checked when the bit (code) is set, sets it
    BitOff,   // its partner: checked when the bit is clear, clears it
    Index,    // a combo's item index
    Int,      // an edit of an integer ("%i", read leniently)
    Real,     // an edit of an area ("%6.2f", read leniently)
    Era,      // the era combo of chousaNen
    Year,     // the year edit of chousaNen
};

// Control colours of the legend.
enum class Tint : unsigned char { None, Rekka, Keisan };

// The field a row edits: one of the three pointers, with the text's capacity. A field of a plan is that of the plan
// the dialog works on.
struct FieldRef {
    int* i = nullptr;
    double* d = nullptr;
    char16_t* t = nullptr;
    std::size_t capacity = 0;
    const void* address() const { return i ? static_cast<const void*>(i) : d ? static_cast<const void*>(d) : t; }
};
using FieldOf = FieldRef (*)(Document&, int plan);

inline constexpr int NO_PRESET = -1000;
inline constexpr unsigned NEW_LINE = 1u << 8; // state bit of a row: starts a new line in its group
inline constexpr unsigned WIDE = 1u << 9;     // state bit of a row: takes the rest of its line, as memos do

struct GaiyouRow {
    const char* name;
    ControlKind kind;
    const char* caption;
    const char* group; // a tab ("tab0".."tab8") or a group
    unsigned state = PLAIN;
    FieldOf field = nullptr;
    Coding coding = Coding::None;
    int code = 0;
    int preset = NO_PRESET; // stored into the field before its radio group is read
    Tint tint = Tint::None;
    int maxLength = 0;           // typed characters an edit accepts; 0 for the field's capacity
    const char* typed = nullptr; // the pattern of what an edit accepts as typed, in place of a length
    int shownChars = 0;          // full-width characters an edit shows whole; 0 for the default width
    int memoWidth = 0;           // px, for memos
    FieldOf gate = nullptr;      // when this field is 0 the control is unchecked at show instead of loaded
    int memoLines = 0;           // the lines a memo may hold; 0 for no limit
    int printLines = 0;          // lines the report prints of a memo, counted under it; 0: no count
    int reprintLines = 0;        // lines report sheet 2 prints of it again at NARROW_FINDINGS_PX; 0: none
    const char* hint = "";       // the tool tip
};

// The label under a memo that counts its lines against those the report prints.
inline std::string PrintedLinesLabel(const char* memo) {
    return std::string("L") + memo + "Lines";
}

// The dialog's rows in the order of the record's tables; the tabs' captions.
std::span<const GaiyouRow> GaiyouRows();
std::span<const char* const> GaiyouTabs();

class Tgaiyou2Dlg : public QDialog {
    Q_OBJECT
public:
    Tgaiyou2Dlg(Document& doc, MainWindowPort& port, Prompter& prompter, QWidget* parent = nullptr);

    // The plan whose fields the showings load and OK stores and commits: the plan on screen, which the opener
    // gives before every showing.
    void SetPlan(int plan) { plan_ = plan; }
    // The window part of the last OK, for the main window to apply.
    const OverviewWindowPart& committed() const { return part_; }

    void OKBtnClick();
    void CalcKisoShu();
    // As wide as the widest tab's content (at least the width of the form), within the screen's available area.
    void FitScreen(const QRect& available);

    QPushButton *OKBtn, *CancelBtn;
    QLabel* Lkisoshu;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override;

private:
    void Build();
    void ConnectHandlers();
    void Load();
    void LoadRow(const GaiyouRow& r);
    void LoadStates();
    void Store();
    QAbstractButton* Button(const char* name) const;
    void Check(const char* name, bool on);
    void Check(QAbstractButton* b, bool on);
    GaiyouShown Shown() const;
    void Changed(const GaiyouChange& change);
    void Apply(std::span<const GaiyouStep> steps);
    void ShownPoints();
    void LimitMemo(QPlainTextEdit* memo, int widthPx, int lines, int kept);
    void ConnectShoken();
    ShokenInputs ShokenAnswers() const;

    Document& doc_;
    MainWindowPort& port_;
    Prompter& prompter_;
    int plan_ = 0;
    OverviewWindowPart part_{};
    std::array<QWidget*, GAIYOU_CONTROL_COUNT> ruleControls_{}; // the controls of the rules, by GaiyouControl
    int foundAt_[4] = {}; // kisoKeishiki, kiretsu, ashigatame, kisoShu as the showing found them
    bool closingByOk_ = false;
    bool replacing_ = false; // the program replaces a memo's whole text, which no line limit cuts
};
