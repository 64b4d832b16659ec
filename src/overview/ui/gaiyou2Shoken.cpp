// The overview dialog's memos: the line limit of the findings and note memos, and the buttons that write the
// findings from the answers the dialog shows.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <memory>

#include "overview/gaiyou2Form.h"
#include "overview/ui/gaiyou2.h"
#include "state/Document.h"

namespace {

struct ShokenButton {
    const char *button, *memo;
    ShokenKind kind;
};
constexpr ShokenButton SHOKEN_BUTTONS[] = {
    {"Bjiban", "Mjiban", SHOKEN_JIBAN},    {"Bchikei", "Mchikei", SHOKEN_CHIKEI},
    {"Bkiso", "Mkiso", SHOKEN_KISO},       {"Btsuyosa", "Mtsuyosa", SHOKEN_TSUYOSA},
    {"Bhaichi", "Mhaichi", SHOKEN_HAICHI}, {"Brekka", "Mrekka", SHOKEN_REKKA},
    {"Bsonota", "Msonota", SHOKEN_SONOTA}, {"Bsujikai", "Msujikai", SHOKEN_SUJIKAI},
};

// The 有 radio of each deterioration item, in the order of the items.
constexpr const char* REKKA_ARI_RADIOS[REKKA_KOUMOKU_COUNT] = {
    "Eyanerekka1", "Etoirekka1", "Etatedoirekka1", "Egairekka1",   "Eroshutsu11", "Ebaltes1", "Ebalgai1",
    "Ebalhai1",    "Enairekka1", "Eyokurek1",      "Eyukamenrek1", "Eroukarek1",  "Edodai11",
};

// The position of the checked radio among names, or UNCHECKED.
int CheckedOf(const QObject* form, std::initializer_list<const char*> names) {
    int k = 0;
    for (const char* n : names) {
        if (Control<QAbstractButton>(form, n)->isChecked())
            return k;
        ++k;
    }
    return UNCHECKED;
}

bool On(const QObject* form, const char* name) {
    return Control<QAbstractButton>(form, name)->isChecked();
}

// The list position whose item is the text the combo shows; a typed text that is no item has none.
int ListPosition(const QComboBox* combo) {
    const int at = combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return at >= 0 ? at : UNCHECKED;
}

// What a limited memo held before the edit that is being checked.
struct Kept {
    QString text;
    int position = 0, anchor = 0;
};

} // namespace

// An edit by the user stays only where it leaves the memo within its lines (none for a limit of 0) and within the
// characters its field keeps, or brings it back there; so a typed or pasted text is never cut at OK. A text the program
// sets (loaded or composed) replaces the content whole and is not held to either.
void Tgaiyou2Dlg::LimitMemo(QPlainTextEdit* memo, int widthPx, int lines, int kept) {
    auto last = std::make_shared<Kept>(); // the memo as it stood after the last edit that stayed
    auto keep = [memo, last] {
        last->text = memo->toPlainText();
        last->position = memo->textCursor().position();
        last->anchor = memo->textCursor().anchor();
    };
    // The cursor as it stands before an edit; while an edit is under way the text has already changed.
    connect(memo, &QPlainTextEdit::cursorPositionChanged, this, [memo, last] {
        if (memo->toPlainText() == last->text) {
            last->position = memo->textCursor().position();
            last->anchor = memo->textCursor().anchor();
        }
    });
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, last, keep, widthPx, lines, kept] {
        const std::u16string text = memo->toPlainText().toStdU16String();
        const bool fits = (lines == 0 || MemoLineCount(text, widthPx) <= lines) && MemoStoredLength(text) <= kept;
        if (replacing_ || fits) {
            keep();
            return;
        }
        // A line or a character too many: the memo goes back to the text and cursor before the edit, and shows one
        // line more above, as a refused line scrolled it.
        const Kept before = *last; // the replacement moves the cursor it keeps
        replacing_ = true;
        memo->setPlainText(before.text);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(std::min<int>(before.anchor, before.text.size()));
        cursor.setPosition(std::min<int>(before.position, before.text.size()), QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        memo->ensureCursorVisible();
        memo->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        replacing_ = false;
        keep();
    });
}

ShokenInputs Tgaiyou2Dlg::ShokenAnswers() const {
    ShokenInputs in;
    in.jiban = CheckedOf(this, {"Ejiban0", "Ejiban1", "Ejiban2"});
    in.chikei = CheckedOf(this, {"Echikei0", "Echikei1"});
    in.kaisuu = CheckedOf(this, {"Ekaisu1", "Ekaisu2", "Ekaisu3"});
    in.fukinuke = On(this, "Enanjaku2");
    in.kisoKeishiki = CheckedOf(this, {"Ekisok0", "Ekisok1", "Ekisok2", "Ekisok3"});
    in.ashigatame = CheckedOf(this, {"Ekisoa0", "Ekisoa1"});
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k)
        in.rekka[k] = On(this, REKKA_ARI_RADIOS[k]);

    in.chikeiKind = CheckedOf(this, {"Rchikei1", "Rchikei2", "Rchikei3", "Rchikei4"});
    in.chikeiPlace = CheckedOf(this, {"Rchikei5", "Rchikei6"});
    in.kisoForm = CheckedOf(this, {"Rkiso1", "Rkiso2", "Rkiso3", "Rkiso4"});
    const auto* main = Control<QComboBox>(this, "Ckiso1");
    in.kisoMain = main->currentText().toStdU16String();
    in.kisoMainPos = ListPosition(main);
    in.kisoOther = Control<QComboBox>(this, "Ckiso2")->currentText().toStdU16String();
    in.yuukinPos = ListPosition(Control<QComboBox>(this, "Cyuukin"));
    in.kiretsu = CheckedOf(this, {"Rkiretsu1", "Rkiretsu2", "Rkiretsu3"});
    in.grayZone = On(this, "CheckBox1");
    for (int k = 0; k < TSUYOSA_BOXES; ++k)
        in.tsuyosa[k] = On(this, ("Ctsuyosa" + std::to_string(k + 2)).c_str());
    const char* const sonota[SONOTA_CASES] = {"Csonota1",  "Csonota2",  "Csonota3",  "Csonota4",  "Csonota5",
                                              "Csonota51", "Csonota6",  "Csonota7",  "Csonota8",  "Csonota9",
                                              "Csonota10", "Csonota11", "Csonota12", "Csonota13", "Csonota14",
                                              "Csonota15", "Csonota16", "Csonota17", "Csonota18"};
    for (int k = 0; k < SONOTA_CASES; ++k)
        in.sonota[k] = On(this, sonota[k]);
    in.sujikai = CheckedOf(this, {"Rsu0", "Rsu1", "Rsu2"});
    return in;
}

void Tgaiyou2Dlg::ConnectShoken() {
    for (const ShokenButton& b : SHOKEN_BUTTONS) {
        auto* memo = Control<QPlainTextEdit>(this, b.memo);
        const ShokenKind kind = b.kind;
        connect(Control<QPushButton>(this, b.button), &QPushButton::clicked, this, [this, memo, kind] {
            // 強さ, 壁配置 and その他 speak of 現況 as calculated now, whatever plan is on screen.
            if (ShokenReadsResults(kind))
                CalcGenkyouForShoken(doc_, port_);
            ShokenInputs in = ShokenAnswers();
            ReadGenkyouResults(doc_, in);
            QString text = QString::fromStdU16String(ComposeShoken(kind, in));
            replacing_ = true;
            memo->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            replacing_ = false;
        });
    }
}
