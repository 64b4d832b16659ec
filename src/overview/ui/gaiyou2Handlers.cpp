// The overview dialog's answer handlers: the working points follow the deterioration answers shown, the foundation
// radios write the foundation answers and class, and the rules between controls check, clear, enable, show and empty
// the answers that another answer decides. Each runs when its radio becomes checked or its box changes, whether the
// user or the showing changed it; a combo's rule runs only for the user's pick or typing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "engine/CalcDK.h"
#include "overview/gaiyou2Form.h"
#include "overview/ui/gaiyou2.h"
#include "platform/qt/FormBuilder.h"
#include "state/Document.h"

namespace {

const char* const BALCONY_RADIOS[] = {"Ebaltes0", "Ebaltes1", "Ebalgai0", "Ebalgai1", "Ebalhai0", "Ebalhai1"};
const char* const KISO_SHU_TEXT[] = {"基礎Ⅰ", "基礎Ⅱ", "基礎Ⅲ"};
const char* const ZUMEN_SHINRAI[] = {"Rsujizumen0", "Rsujizumen1", "Rsujizumen2"};
const char* const KOYAURA_JOUKEN[] = {"Ckoyaura1", "Ckoyaura2", "Ckoyaura3", "Ckoyaura4"};
// The brace answers that 土塗り壁 without a surveyable brace makes void.
const char* const SUJIKAI_ANSWERS[] = {"Rsujikaizumen0", "Rsujikaizumen1", "Esujicho0",    "Esujicho1",
                                       "Esujicho2",      "Rsujizumen0",    "Rsujizumen1",  "Rsujizumen2",
                                       "Rsujisecchi0",   "Rsujisecchi1",   "Rsujisecchi2", "Rsujisecchi3",
                                       "Rsujisecchi4",   "Esujikei0",      "Esujikei1",    "Esujikei2"};

// Every control of a deterioration answer.
const char* const REKKA_CONTROLS[] = {
    "Eyanerekka0",  "Eyanerekka1", "Etoirekka0", "Etoirekka1",  "Etatedoirekka0", "Etatedoirekka1", "Egairekka0",
    "Egairekka1",   "Eroshutsu0",  "Eroshutsu1", "Eroshutsu10", "Eroshutsu11",    "Ebaruko0",       "Ebaruko1",
    "Ebaruko2",     "Ebaltes0",    "Ebaltes1",   "Ebalgai0",    "Ebalgai1",       "Ebalhai0",       "Ebalhai1",
    "Enairekka0",   "Enairekka1",  "Eyokutaix",  "Eyokutai0",   "Eyokurek0",      "Eyokurek1",      "Eyukamenrek0",
    "Eyukamenrek1", "Eroukarek0",  "Eroukarek1", "Edodai10",    "Edodai11",       "Edodai12"};

// text broken into lines no wider than width px in the label's font.
QString BrokenToWidth(const QLabel* label, const QString& text, int width) {
    const QFontMetrics metrics = label->fontMetrics();
    QString broken, line;
    for (const QChar c : text) {
        if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width) {
            broken += line + QLatin1Char('\n');
            line.clear();
        }
        line += c;
    }
    return broken + line;
}

// The note under a memo that the report prints, kept up to date with every change of its text, by its load too. Under
// a memo narrower than what the note may say (a heading of the その他 rows) it is broken into lines of the memo's
// width, in the height of its longest text, so that nothing around it moves as the memo is filled.
void CountPrintedLines(QPlainTextEdit* memo, QLabel* note, const GaiyouRow& r, int kept) {
    const int widthPx = r.memoWidth, printed = r.printLines;
    const int width = memo->width();
    std::u16string full(std::max(r.memoLines, printed + 1) - 1, u'\n');
    full += u'x';
    const QString longest = QString::fromStdString(PrintedLinesNoteOf(full, widthPx, printed, kept).text);
    const bool narrow = note->fontMetrics().horizontalAdvance(longest) > width;
    if (narrow) {
        note->setText(BrokenToWidth(note, longest, width));
        note->setFixedSize(width, note->sizeHint().height());
    }
    const Reprint again{NARROW_FINDINGS_PX, r.reprintLines, "第２面"};
    const auto update = [memo, note, widthPx, printed, kept, again, narrow, width] {
        const PrintedLinesNote n =
            PrintedLinesNoteOf(memo->toPlainText().toStdU16String(), widthPx, printed, kept, again);
        const QString text = QString::fromStdString(n.text);
        note->setText(narrow ? BrokenToWidth(note, text, width) : text);
        SetControlColour(note, QPalette::WindowText, n.over ? QColor(255, 0, 0) : QColor(0, 0, 0));
    };
    QObject::connect(memo, &QPlainTextEdit::textChanged, note, update);
    update();
}

void ShowGroups(QWidget* form, std::initializer_list<const char*> names, bool on) {
    for (const char* n : names)
        Control<QWidget>(form, n)->setVisible(on);
}

} // namespace

// The deterioration answers as the dialog shows them: a pair with neither radio checked is no answer.
RekkaAnswers Tgaiyou2Dlg::ShownRekkaAnswers() const {
    using A = RekkaAnswer;
    auto pair = [this](const char* sound, const char* deteriorated) {
        return Checked(deteriorated) ? A::Deteriorated : Checked(sound) ? A::Sound : A::Unset;
    };
    // No balcony box checked is no balcony, as OK stores it.
    const bool balcony = !Checked("Ebaruko0") && (Checked("Ebaruko1") || Checked("Ebaruko2"));
    auto onBalcony = [&](const char* sound, const char* deteriorated) {
        return balcony ? pair(sound, deteriorated) : A::Absent;
    };
    const A roshutsu = Checked("Eroshutsu0") ? A::Absent : pair("Eroshutsu10", "Eroshutsu11");
    // A bathroom whose deterioration is not answered yet counts as deteriorated until 無 is chosen.
    const A bath = Checked("Eyokutaix")    ? A::Absent
                   : !Checked("Eyokutai0") ? A::Unset
                   : Checked("Eyokurek0")  ? A::Sound
                                           : A::Deteriorated;
    // 床下目視不可 counts as sound.
    const A dodai = Checked("Edodai11")                          ? A::Deteriorated
                    : Checked("Edodai10") || Checked("Edodai12") ? A::Sound
                                                                 : A::Unset;
    return {pair("Eyanerekka0", "Eyanerekka1"),
            pair("Etoirekka0", "Etoirekka1"),
            pair("Etatedoirekka0", "Etatedoirekka1"),
            pair("Egairekka0", "Egairekka1"),
            roshutsu,
            onBalcony("Ebaltes0", "Ebaltes1"),
            onBalcony("Ebalgai0", "Ebalgai1"),
            onBalcony("Ebalhai0", "Ebalhai1"),
            pair("Enairekka0", "Enairekka1"),
            bath,
            pair("Eyukamenrek0", "Eyukamenrek1"),
            pair("Eroukarek0", "Eroukarek1"),
            dodai};
}

void Tgaiyou2Dlg::ShownPoints() {
    // From the committed points, so that an item without an answer keeps what the record holds, whatever the
    // widgets showed before.
    Overview& o = doc_.overview;
    std::copy(std::begin(o.sonzaiTensuu), std::end(o.sonzaiTensuu), std::begin(o.sonzaiTensuuEdit));
    std::copy(std::begin(o.rekkaTensuu), std::end(o.rekkaTensuu), std::begin(o.rekkaTensuuEdit));
    SetTensuuOfAnswers(o, ShownRekkaAnswers());
}

void Tgaiyou2Dlg::CalcKisoShu() {
    Overview& o = doc_.overview;
    for (int k = 0; k < 4; ++k)
        if (Checked(("Ekisok" + std::to_string(k)).c_str()))
            o.kisoKeishiki = k;
    for (int k = 0; k < 3; ++k)
        if (Checked(("Ekisoh" + std::to_string(k)).c_str()))
            o.kiretsu = k;
    for (int k = 0; k < 2; ++k)
        if (Checked(("Ekisoa" + std::to_string(k)).c_str()))
            o.ashigatame = k;
    o.kisoShu = KisoShuOf(o.kisoKeishiki, o.kiretsu, o.ashigatame);
    Lkisoshu->setText(QString::fromUtf8(KISO_SHU_TEXT[o.kisoShu]));
}

void Tgaiyou2Dlg::KisoType(int type) {
    // Which crack and tie answers the type allows; the others are cleared, so their fields keep their values.
    const bool crack = type <= 1, slight = type == 1, tie = type == 2;
    const char* const crackNames[] = {"Ekisoh0", "Ekisoh1"};
    for (const char* n : crackNames) {
        Enable({n}, crack);
        if (!crack)
            Check(n, false);
    }
    Enable({"Ekisoh2"}, slight);
    if (!slight)
        Check("Ekisoh2", false);
    for (const char* n : {"Ekisoa0", "Ekisoa1"}) {
        Enable({n}, tie);
        if (!tie)
            Check(n, false);
    }
    CalcKisoShu();
}

void Tgaiyou2Dlg::Kiretsu(int answer) {
    const bool place = answer == 1;
    Enable({"Ehibikasho", "Label68"}, place);
    if (!place)
        Control<QComboBox>(this, "Ehibikasho")->setEditText(QString());
    CalcKisoShu();
}

void Tgaiyou2Dlg::BalconyOff() {
    Check("Ebaruko1", false);
    Check("Ebaruko2", false);
    for (const char* n : BALCONY_RADIOS) {
        Check(n, false);
        Enable({n}, false);
    }
}

void Tgaiyou2Dlg::Balcony(bool ownBoxChecked) {
    if (ownBoxChecked) {
        Check("Ebaruko0", false);
        for (const char* n : BALCONY_RADIOS)
            Enable({n}, true);
        for (const char* n : {"Ebaltes0", "Ebalgai0", "Ebalhai0"})
            Check(n, true);
    }
    if (!Checked("Ebaruko1") && !Checked("Ebaruko2")) {
        Check("Ebaruko0", true);
        BalconyOff();
    }
}

void Tgaiyou2Dlg::ConnectHandlers() {
    using Handler = void (*)(Tgaiyou2Dlg&);
    // Radios: run when they become checked.
    struct RadioHandler {
        const char* name;
        Handler run;
    };
    static constexpr auto roof = [](Tgaiyou2Dlg& d, bool on, const char* const(&names)[4]) {
        d.Enable({names[0], names[1], names[2], names[3]}, on);
        if (!on)
            for (const char* combo : {names[0], names[2]})
                Control<QComboBox>(&d, combo)->setEditText(QString());
    };
    static const char* const YANE[4] = {"Eyanerekkab", "Label88", "Eyanerekkaj", "Label89"};
    static const char* const GAI[4] = {"Egairekkab", "Label75", "Egairekkaj", "Label76"};
    const RadioHandler radios[] = {
        {"Eyanerekka0", [](Tgaiyou2Dlg& d) { roof(d, false, YANE); }},
        {"Eyanerekka1", [](Tgaiyou2Dlg& d) { roof(d, true, YANE); }},
        {"Egairekka0", [](Tgaiyou2Dlg& d) { roof(d, false, GAI); }},
        {"Egairekka1", [](Tgaiyou2Dlg& d) { roof(d, true, GAI); }},
        {"Eroshutsu0",
         [](Tgaiyou2Dlg& d) {
             CalcDK(d.doc_.overview);
             for (const char* n : {"Eroshutsu10", "Eroshutsu11"}) {
                 d.Check(n, false);
                 d.Enable({n}, false);
             }
         }},
        {"Eroshutsu1",
         [](Tgaiyou2Dlg& d) {
             d.Enable({"Eroshutsu10", "Eroshutsu11"}, true);
             d.Check("Eroshutsu10", true);
         }},
        {"Eyokutaix",
         [](Tgaiyou2Dlg& d) {
             for (const char* n : {"Cyokushitaji1", "Cyokushiage1", "Cyokushitaji2", "Cyokushiage2"})
                 Control<QComboBox>(&d, n)->setEditText(QString());
             d.Check("Cyokufumei1", false);
             d.Check("Cyokufumei2", false);
             Control<QWidget>(&d, "Label96")->setVisible(true);
             for (const char* g : {"G_yoku1", "G_yoku2", "G_yokurek"})
                 Control<QWidget>(&d, g)->setVisible(false);
             d.Check("Eyokurek0", false);
             d.Check("Eyokurek1", false);
         }},
        {"Eyokutai0",
         [](Tgaiyou2Dlg& d) {
             Control<QWidget>(&d, "Label96")->setVisible(false);
             for (const char* g : {"G_yoku1", "G_yoku2", "G_yokurek"})
                 Control<QWidget>(&d, g)->setVisible(true);
             d.Check("Cyokufumei1", Control<QComboBox>(&d, "Cyokushitaji1")->currentText().isEmpty());
         }},
        {"Ekisok0", [](Tgaiyou2Dlg& d) { d.KisoType(0); }},
        {"Ekisok1", [](Tgaiyou2Dlg& d) { d.KisoType(1); }},
        {"Ekisok2", [](Tgaiyou2Dlg& d) { d.KisoType(2); }},
        {"Ekisok3", [](Tgaiyou2Dlg& d) { d.KisoType(3); }},
        {"Ekisoh0", [](Tgaiyou2Dlg& d) { d.Kiretsu(0); }},
        {"Ekisoh1", [](Tgaiyou2Dlg& d) { d.Kiretsu(1); }},
        {"Ekisoh2", [](Tgaiyou2Dlg& d) { d.Kiretsu(2); }},
        {"Ekisoa0", [](Tgaiyou2Dlg& d) { d.CalcKisoShu(); }},
        {"Ekisoa1", [](Tgaiyou2Dlg& d) { d.CalcKisoShu(); }},
        // No second storey: no answer on its roof space.
        {"Ekaisu1",
         [](Tgaiyou2Dlg& d) {
             Control<QComboBox>(&d, "Ctenjou2r")->setEditText(QString());
             d.Check("Rtenjou20", false);
             d.Check("Rtenjou21", false);
             ShowGroups(&d, {"GroupBox58"}, false);
         }},
        {"Ekaisu2", [](Tgaiyou2Dlg& d) { ShowGroups(&d, {"GroupBox58"}, true); }},
        {"Ekaisu3",
         [](Tgaiyou2Dlg& d) {
             d.Check("Rtenjou20", false);
             d.Check("Rtenjou21", false);
             ShowGroups(&d, {"GroupBox58"}, false);
         }},
        // The extension rows hide with their contents kept: OK still stores them.
        {"Rkouzou0",
         [](Tgaiyou2Dlg& d) {
             ShowGroups(&d, {"GroupBoxz1", "GroupBoxz2", "GroupBoxz3", "GroupBoxz4"}, false);
         }},
        {"Rkouzou1",
         [](Tgaiyou2Dlg& d) {
             ShowGroups(&d, {"GroupBoxz1", "GroupBoxz2", "GroupBoxz3", "GroupBoxz4"}, true);
         }},
        {"Ryukachousa1", [](Tgaiyou2Dlg& d) { d.Check("Edodai12", true); }},
        {"Rtsuchisuji3", [](Tgaiyou2Dlg& d) { d.ClearSujikai(); }},
        {"Rtsuchisuji4", [](Tgaiyou2Dlg& d) { d.ClearSujikai(); }},
        {"Rsujikaizumen0", [](Tgaiyou2Dlg& d) { d.ClearAndEnable(ZUMEN_SHINRAI, false); }},
        {"Rsujikaizumen1", [](Tgaiyou2Dlg& d) { d.ClearAndEnable(ZUMEN_SHINRAI, true); }},
        {"Rkoyaura0", [](Tgaiyou2Dlg& d) { d.ClearAndEnable(KOYAURA_JOUKEN, false); }},
        {"Rkoyaura1", [](Tgaiyou2Dlg& d) { d.ClearAndEnable(KOYAURA_JOUKEN, true); }},
    };
    for (const RadioHandler& h : radios) {
        const Handler run = h.run;
        connect(Button(h.name), &QAbstractButton::toggled, this, [this, run](bool on) {
            if (on)
                run(*this);
        });
    }
    // Boxes: run at every change of state.
    connect(Button("Ebaruko0"), &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            BalconyOff();
    });
    for (const char* n : {"Ebaruko1", "Ebaruko2"})
        connect(Button(n), &QAbstractButton::toggled, this, [this](bool on) { Balcony(on); });
    ConnectRules();
    // The working points follow the deterioration answers shown, after the rules above have run for a change.
    for (const char* n : REKKA_CONTROLS)
        connect(Button(n), &QAbstractButton::toggled, this, [this] { ShownPoints(); });
}

void Tgaiyou2Dlg::ClearSujikai() {
    for (const char* n : SUJIKAI_ANSWERS)
        Check(n, false);
    Control<QPlainTextEdit>(this, "Msujikai")->setPlainText(QString());
}

void Tgaiyou2Dlg::ClearAndEnable(std::span<const char* const> names, bool on) {
    for (const char* n : names) {
        if (!on)
            Check(n, false);
        Enable({n}, on);
    }
}

void Tgaiyou2Dlg::ConnectRules() {
    // 住宅以外の用途: 無 or a use, never both; no use checks 無 again.
    const char* const uses[] = {"Eyouto1", "Eyouto2", "Eyouto3"};
    connect(Button("Eyouto0"), &QAbstractButton::toggled, this, [this, uses](bool on) {
        if (on)
            for (const char* n : uses)
                Check(n, false);
    });
    for (const char* n : uses)
        connect(Button(n), &QAbstractButton::toggled, this,
                [this] { Check("Eyouto0", !Checked("Eyouto1") && !Checked("Eyouto2") && !Checked("Eyouto3")); });
    // 接合部種類: 不明 excludes the three kinds; clearing a box decides nothing.
    const char* const kinds[] = {"Eyukakiso1", "Eyukakiso2", "Eyukakiso3"};
    for (const char* n : kinds)
        connect(Button(n), &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                Check("Eyukakiso4", false);
        });
    connect(Button("Eyukakiso4"), &QAbstractButton::toggled, this, [this, kinds](bool on) {
        if (on)
            for (const char* n : kinds)
                Check(n, false);
    });
    // A construction year by decade has no month.
    for (int k = 0; k < ZOUCHIKU_ROWS; ++k) {
        const std::string n = std::to_string(k);
        QWidget* month = Control<QWidget>(this, ("Ekoumon" + n).c_str());
        QWidget* label = Control<QWidget>(this, ("L" + n).c_str());
        connect(Control<QComboBox>(this, ("Cnendai" + n).c_str()), &QComboBox::activated, this,
                [month, label](int index) {
                    month->setVisible(index == 0);
                    label->setVisible(index == 0);
                });
    }
    // 浴室 仕様①: no method is 不明.
    auto* shitaji = Control<QComboBox>(this, "Cyokushitaji1");
    connect(shitaji, &QComboBox::activated, this,
            [this, shitaji] { Check("Cyokufumei1", shitaji->currentText().isEmpty()); });
    connect(shitaji->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { Check("Cyokufumei1", text.isEmpty()); });
    for (const GaiyouRow& r : GaiyouRows()) {
        if (r.kind != ControlKind::Memo)
            continue;
        auto* memo = Control<QPlainTextEdit>(this, r.name);
        const int kept = static_cast<int>(r.field(doc_).capacity) - 1;
        LimitMemo(memo, r.memoWidth, r.memoLines, kept);
        if (r.printLines > 0)
            CountPrintedLines(memo, Control<QLabel>(this, PrintedLinesLabel(r.name).c_str()), r, kept);
    }
    ConnectShoken();
}
