#include "overview/ui/gaiyou2.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "Gaiyou2Shown.h"
#include "model/DataFile.h"
#include "model/Reset.h"
#include "overview/gaiyou2Form.h"
#include "platform/MainWindowPort.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "state/Document.h"

namespace {

// Every field of the record with a valid answer other than its default, derived and forced values in line.
void FillRecord(Document& doc) {
    Overview& o = doc.overview;
    int n = 0;
    for (const GaiyouRow& r : GaiyouRows()) {
        if (!r.field || r.coding != Coding::Text)
            continue;
        const FieldRef f = r.field(doc, doc.editor.curPlan);
        const std::u16string text =
            r.kind == ControlKind::Memo ? u"一行目\r\n2 line" : u"字" + FromUtf8(std::to_string(++n));
        const std::size_t len = std::min(text.size(), f.capacity - 1);
        std::copy_n(text.begin(), len, f.t);
    }
    o.shindanKubun = 3;
    o.fukusuu = 1;
    o.tatemonoKeitai = 2;
    o.kosu = 7;
    o.youto = 5;
    doc.model.kaisuu[0] = 0;
    doc.model.kenchikuMenseki[0] = 81.25;
    doc.model.yukaMenseki1[0] = 70.5;
    doc.model.yukaMenseki2[0] = 0.75;
    doc.model.nobeMenseki[0] = 123.45;
    o.zouchiku = 1;
    for (int k = 0; k < ZOUCHIKU_ROWS; ++k) {
        o.kenchikuNengou[k] = 4;
        o.kenchikuNendai[k] = k % 2;
        o.kakuninNengou[k] = 5;
        o.kakuninFumei[k] = 1;
        o.kensaZumi[k] = 2;
    }
    o.zouchikuMenseki[0] = 1;
    o.kongouKouzouTaishou[0] = 1;
    o.zumenKouko = 3;
    CopyText(o.chousaNen, u"6       5");
    o.zumenShougou = 6;
    o.chousaKasho = 1;
    o.jiban = 2;
    o.jibanTaisaku[1] = 1;
    o.chikei = 1;
    o.chikeiTaisaku[2] = 1;
    o.yukashitaMokushi = 1;
    o.tenjou1Mokushi = 1;
    o.tenjou2Mokushi = 0;
    o.kabeMokushi = 1;
    o.kisoKeishiki = 0;
    o.kiretsu = 1;
    o.yukaZai = 3;
    o.fukinuke = 1;
    o.yukaShiyouKobetsu = 1;
    o.kisoKobetsu = 1;
    o.kanamonoChuutou = 2;
    o.kanamonoOukazai = 1;
    o.kanamonoSujikai = 2;
    o.setsugouShurui[0] = 1;
    o.setsugouShurui[2] = 2; // Ⅰ and Ⅲ、Ⅳ; 不明 would show alone
    o.yaneRekka = 1;
    o.tatedoiRekka = 1;
    o.roshutsu = 2;
    o.barukoni = 3;
    o.barukoniRekka = 2;
    o.barukoniHaisui = 1;
    o.gaihekiFumei2 = 1;
    o.gaihekiRekka = 1;
    o.naiheki[3].fumei = 1;
    o.naihekiRekka = 1;
    o.yokushitsu = 1;
    o.yokushitsuFumei1 = 0;
    o.yokushitsuRekka = 1;
    o.roukaRekka = 1;
    o.dodai = 1;
    o.sujikaiMokushi = 1;
    o.sujikaiKeisan = 0;
    o.tsuchiSujiChousa = 2;
    o.sujikaiZumenUmu = 1;
    o.sujikaiZumenShinrai = 2;
    o.sujikaiSecchi = 1;
    o.koyaura = 1;
    o.koyauraJouken[2] = 1;
    doc.model.juuryouKubun[0] = 2;
    o.juuryouEikyou = 1;
    // What the commit derives and forces.
    o.jibanNanjaku = 1;
    o.kisoShu = KisoShuOf(o.kisoKeishiki, o.kiretsu, o.ashigatame);
    SetTensuuFromAnswers(o);
    std::copy(std::begin(o.sonzaiTensuuEdit), std::end(o.sonzaiTensuuEdit), std::begin(o.sonzaiTensuu));
    std::copy(std::begin(o.rekkaTensuuEdit), std::end(o.rekkaTensuuEdit), std::begin(o.rekkaTensuu));
    o.shindanHou = 2;
}

TEST(Gaiyou2DlgTest, ShowAndOkKeepEveryFieldOfAFilledRecord) {
    Shown s;
    FillRecord(*s.doc);
    const std::string before = WriteDataFile(*s.doc);
    s.Show();
    // The controls show the texts themselves, line breaks as the memo holds them.
    EXPECT_EQ(Control<QLineEdit>(s.dlg.get(), "Eshiaddr")->text(), QString::fromUtf8("字1"));
    EXPECT_EQ(Control<QPlainTextEdit>(s.dlg.get(), "Mjiban")->toPlainText(), QString::fromUtf8("一行目\n2 line"));
    EXPECT_EQ(Control<QLineEdit>(s.dlg.get(), "Echoyear")->text(), QStringLiteral("5"));
    EXPECT_EQ(Control<QLineEdit>(s.dlg.get(), "Ekenmen")->text(), QStringLiteral(" 81.25"));
    s.dlg->OKBtnClick();
    EXPECT_EQ(WriteDataFile(*s.doc), before);
    EXPECT_EQ(s.dlg->result(), QDialog::Accepted);
}

// What the user types is what the record holds, cut to the field's capacity.
TEST(Gaiyou2DlgTest, OkStoresTypedAnswers) {
    Shown s;
    Overview& o = s.doc->overview;
    s.Show();
    Control<QLineEdit>(s.dlg.get(), "Egyotel")->setText(QStringLiteral("0123-456-789-0123"));
    Control<QLineEdit>(s.dlg.get(), "Ekosu")->setText(QStringLiteral("3戸"));
    Control<QLineEdit>(s.dlg.get(), "Eyuka1")->setText(QStringLiteral("abc"));
    Control<QComboBox>(s.dlg.get(), "Echoyearn")->setCurrentIndex(-1);
    Control<QLineEdit>(s.dlg.get(), "Echoyear")->setText(QStringLiteral("12"));
    Control<QPlainTextEdit>(s.dlg.get(), "Mchikei")->setPlainText(QString::fromUtf8("崖\n擁壁"));
    s.Click("Ejiban2");
    s.Click("Eyukakiso3"); // clears 不明, which the start values check
    s.Click("Ekouko1");
    s.dlg->OKBtnClick();
    EXPECT_EQ(TextView(o.shindanshiTel), u"0123-456-789-01");
    EXPECT_EQ(o.kosu, 3);
    EXPECT_EQ(s.doc->model.yukaMenseki1[0], 0.0);
    EXPECT_EQ(TextView(o.chousaNen), u"0      12");
    EXPECT_EQ(TextView(o.shokenChikei), u"崖\r\n擁壁");
    EXPECT_EQ(TextView(o.shokenChikeiLines[1]), u"擁壁");
    EXPECT_EQ(o.jiban, 2);
    EXPECT_EQ(o.jibanNanjaku, 1);
    EXPECT_EQ(o.setsugouShurui[2], 2);
    EXPECT_EQ(o.zumenKouko, 2);
}

// An edit takes only what its field holds, so that OK stores what the box shows: numbers and dates by their form
// (full-width digits as an input method types them too), texts up to their length. What the program puts into a
// box is not cut.
TEST(Gaiyou2DlgTest, TypedTextIsWhatTheFieldHolds) {
    Shown s;
    Overview& o = s.doc->overview;
    CopyText(o.chousaHouhou, std::u16string(100, u'字'));
    s.Show();
    const struct {
        const char* name;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Ekosu", "12a3", "123"},
        {"Ekenmen", "12.5x", "12.5"},
        {"Eyuka1", "１．０", "１．０"},
        {"Eyuka2", "1.234", "1.23"},
        {"Echomon", "13", "1"},
        {"Echoday", "99", "9"},
        {"Ekoumon0", "１２", "１２"},
        {"Ekakmon1", "0", "0"},
        {"Ctoumei", "ＡＢＣＤＥＦＧＨ", "ＡＢＣＤＥ"},
        {"Egyotel", "0123-456-789-0123", "0123-456-789-01"},
    };
    for (const auto& c : cases) {
        QWidget* w = Control<QWidget>(s.dlg.get(), c.name);
        auto* combo = qobject_cast<QComboBox*>(w);
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(w);
        edit->clear();
        TypeText(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown)) << c.name;
    }
    EXPECT_EQ(Control<QLineEdit>(s.dlg.get(), "Echousa")->text().size(), 100);
    s.dlg->OKBtnClick();
    EXPECT_EQ(o.kosu, 123);
    EXPECT_DOUBLE_EQ(s.doc->model.kenchikuMenseki[0], 12.5);
    EXPECT_DOUBLE_EQ(s.doc->model.yukaMenseki1[0], 1.0);
    EXPECT_DOUBLE_EQ(s.doc->model.yukaMenseki2[0], 1.23);
    EXPECT_EQ(TextView(o.chousaTsuki), u"1");
    EXPECT_EQ(TextView(o.chousaHi), u"9");
    EXPECT_EQ(TextView(o.toumei), u"ＡＢＣＤＥ");
    EXPECT_EQ(TextView(o.chousaHouhou).size(), 100u);
}

TEST(Gaiyou2DlgTest, ConfirmModeClosesOnlyThroughOk) {
    struct Case {
        int startup;
        const char *text, *caption;
    };
    const Case cases[] = {{1, "起動時はＯＫボタンで閉じて下さい。", "データ設定が完了しません。"},
                          {0, "データ読込時はＯＫボタンで閉じて下さい。", "データ読込が完了しません。"}};
    for (const Case& c : cases) {
        Shown s;
        s.doc->editor.gaiyouConfirmPending = 1;
        s.doc->editor.startupPending = c.startup;
        Tgaiyou2Dlg& d = s.Show();
        EXPECT_FALSE(d.CancelBtn->isEnabled());
        d.reject(); // Esc
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(s.prompter.asked().empty());
        d.close();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(s.prompter.asked().size(), 1u);
        EXPECT_EQ(s.prompter.asked()[0].text, c.text);
        EXPECT_EQ(s.prompter.asked()[0].caption, c.caption);
        EXPECT_EQ(s.prompter.asked()[0].icon, PromptIcon::Question);
        d.OKBtnClick();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(s.doc->editor.modified, 0);
        EXPECT_EQ(s.doc->editor.gaiyouConfirmPending, 0);
    }
}

TEST(Gaiyou2DlgTest, NormalOkMarksTheHouseAndSetsTheLabels) {
    Shown s;
    s.doc->overview.shindanKubun = 2;
    s.doc->editor.filePath = "a.kzm";
    Tgaiyou2Dlg& d = s.Show();
    EXPECT_TRUE(d.CancelBtn->isEnabled());
    d.OKBtnClick();
    EXPECT_EQ(s.doc->editor.modified, 1);
    EXPECT_EQ(s.port.caption, "ソラテン [a.kzm]");
    EXPECT_EQ(s.doc->overview.shindanHou, 2);
    EXPECT_STREQ(d.committed().shindan.text, "一般診断法");
}

TEST(Gaiyou2DlgTest, CancelTakesBackTheAnswersOfTheShowing) {
    Shown s;
    Overview& o = s.doc->overview;
    const double dK = o.dK;
    const int kisoShu = o.kisoShu;
    s.Show();
    s.Click("Eyanerekka1");
    s.Click("Ekisok3");
    EXPECT_EQ(o.kisoKeishiki, 3);
    s.dlg->reject();
    EXPECT_EQ(o.rekkaTensuu[0], 0);
    EXPECT_EQ(o.kisoKeishiki, 1);
    EXPECT_EQ(o.kisoShu, kisoShu);
    EXPECT_EQ(o.dK, dK);
    // The next showing shows the record again.
    s.Show();
    EXPECT_TRUE(s.Button("Eyanerekka0")->isChecked());
    EXPECT_TRUE(s.Button("Ekisok1")->isChecked());
}

TEST(Gaiyou2DlgTest, FoundationLoadsFromTheValuesTheShowingFound) {
    Shown s;
    Overview& o = s.doc->overview;
    o.kisoKeishiki = 1;
    o.kiretsu = 1;
    s.Show().OKBtnClick();
    EXPECT_EQ(s.dlg->Lkisoshu->text(), QString::fromUtf8("基礎Ⅲ"));
    o.kisoKeishiki = 0;
    o.kiretsu = 0;
    s.Show();
    EXPECT_EQ(o.kiretsu, 0);
    EXPECT_EQ(o.kisoShu, KISO_1);
    EXPECT_EQ(s.dlg->Lkisoshu->text(), QString::fromUtf8("基礎Ⅰ"));
    EXPECT_FALSE(s.Button("Ekisoh2")->isEnabled());
}

TEST(Gaiyou2DlgTest, BathroomAndBalconyAnswersWriteTheirPoints) {
    Shown s;
    Overview& o = s.doc->overview;
    s.Show();
    // 浴室 無 clears the deterioration answer; 有 then counts as deteriorated until 無 is chosen.
    ASSERT_TRUE(s.Button("Eyokutaix")->isChecked());
    EXPECT_EQ(o.sonzaiTensuuEdit[9], 0);
    s.Click("Eyokutai0");
    s.Click("Eyokutaix");
    EXPECT_FALSE(s.Button("Eyokurek0")->isChecked());
    s.Click("Eyokutai0");
    EXPECT_EQ(o.sonzaiTensuuEdit[9], 2);
    EXPECT_EQ(o.rekkaTensuuEdit[9], 2);
    s.Click("Eyokurek0");
    EXPECT_EQ(o.rekkaTensuuEdit[9], 0);
    // A balcony: its three items exist and are sound; unchecking the only box takes them away again.
    s.Click("Ebaruko1");
    EXPECT_FALSE(s.Button("Ebaruko0")->isChecked());
    EXPECT_TRUE(s.Button("Ebaltes0")->isChecked());
    for (int item = 5; item <= 7; ++item)
        EXPECT_EQ(o.sonzaiTensuuEdit[item], 1) << item;
    s.Click("Ebalgai1");
    EXPECT_EQ(o.rekkaTensuuEdit[6], 1);
    s.Click("Ebaruko1");
    EXPECT_TRUE(s.Button("Ebaruko0")->isChecked());
    EXPECT_FALSE(s.Button("Ebaltes0")->isEnabled());
    for (int item = 5; item <= 7; ++item) {
        EXPECT_EQ(o.sonzaiTensuuEdit[item], 0) << item;
        EXPECT_EQ(o.rekkaTensuuEdit[item], 0) << item;
    }
}

// The dialog lives for the whole run: an answer the record does not hold (an unset code) shows as none, not as what
// the previous house left, and its item keeps the record's points.
TEST(Gaiyou2DlgTest, AnUnsetAnswerShowsNoneWhateverTheDialogShowedBefore) {
    Shown s;
    Overview& o = s.doc->overview;
    o.sujikaiMokushi = 1;
    o.dodai = 1;
    s.Show().OKBtnClick();
    ASSERT_TRUE(s.Button("Esujicho1")->isChecked());
    ASSERT_EQ(o.rekkaTensuu[12], 2);
    o.sujikaiMokushi = 3;
    o.dodai = 7;
    o.sonzaiTensuu[12] = 2;
    o.rekkaTensuu[12] = 0;
    s.Show();
    for (const char* n : {"Esujicho0", "Esujicho1", "Esujicho2", "Edodai10", "Edodai11", "Edodai12"})
        EXPECT_FALSE(s.Button(n)->isChecked()) << n;
    s.dlg->OKBtnClick();
    EXPECT_EQ(o.sujikaiMokushi, 3);
    EXPECT_EQ(o.dodai, 7);
    EXPECT_EQ(o.sonzaiTensuu[12], 2);
    EXPECT_EQ(o.rekkaTensuu[12], 0);
}

// At least the width that leaves room for the scroll bar; wider where the content and the screen ask for it.
TEST(Gaiyou2DlgTest, ALowMainWindowGivesAFullHeightDialogAtTheTop) {
    QWidget main; // outlives the dialog it holds
    main.resize(900, 600);
    Shown s;
    s.dlg = std::make_unique<Tgaiyou2Dlg>(*s.doc, s.port, s.prompter, &main);
    s.Show();
    EXPECT_EQ(s.dlg->height(), 600);
    EXPECT_GE(s.dlg->width(), 721);
    EXPECT_EQ(s.dlg->y(), 0);
}

TEST(Gaiyou2FormTest, SurveyYearKeepsEraAndYearWithinNineCharacters) {
    struct Case {
        int era;
        std::u16string year, text;
    };
    const Case cases[] = {
        {6, u"5", u"6       5"}, {0, u"", u"0        "}, {-1, u"2024", u"0    2024"}, {4, u"123456789", u"412345678"}};
    for (const Case& c : cases) {
        const std::u16string text = FormatChousaNen(c.era, c.year);
        EXPECT_EQ(text, c.text);
        EXPECT_LE(text.size(), 9u);
    }
    EXPECT_EQ(SplitChousaNen(u"6       5").era, 6);
    EXPECT_EQ(SplitChousaNen(u"6       5").year, u"5");
    EXPECT_EQ(SplitChousaNen(u"x2024").era, 0);
    EXPECT_EQ(SplitChousaNen(u"x2024").year, u"");
    EXPECT_EQ(SplitChousaNen(u"3").year, u"");
}

// The note under a memo: the lines it holds; from which line on the report prints nothing; and, for a text longer than
// its field keeps (only the program composes one), from where on the field keeps nothing. 41 full-width characters
// fill a line of a 500 px memo; a break is kept as two characters.
TEST(Gaiyou2FormTest, ANoteSaysWhatIsNotPrintedAndWhatIsNotKept) {
    const std::u16string line(41, u'あ');
    struct Case {
        std::u16string shown;
        int printed, kept;
        const char* text;
        bool over;
    };
    const Case cases[] = {
        {u"", 3, 511, "現在 0 行", false},
        {line + line + line, 3, 511, "現在 3 行", false},
        {line + line + line + u"い", 3, 511, "現在 4 行：4 行目から後は印刷されません", true},
        // Characters 82 to 122 make the third line.
        {line + line + line, 3, 100, "現在 3 行：3 行目の途中から後は保存されません", true},
        {line + line + line, 3, 82, "現在 3 行：3 行目から後は保存されません", true},
        // A break kept in half is lost with its line.
        {u"あ\nい", 3, 2, "現在 2 行：2 行目から後は保存されません", true},
        {line + u"\n" + line, 1, 84, "現在 2 行：2 行目から後は印刷されません", true},
        {line + u"\n" + line, 1, 83, "現在 2 行：2 行目から後は印刷されません：2 行目の途中から後は保存されません",
         true},
    };
    for (const Case& c : cases) {
        const PrintedLinesNote n = PrintedLinesNoteOf(c.shown, 500, c.printed, c.kept);
        EXPECT_EQ(n.text, c.text) << c.shown.size() << " " << c.kept;
        EXPECT_EQ(n.over, c.over) << c.text;
    }
    EXPECT_EQ(MemoStoredLength(u"あ\nい\n"), 6);

    // Report sheet 2 prints the text again in lines of 53 cells, six of them here: a line of 83 cells with a blank
    // after its second cell takes three of them ("a ", 53 and 28 cells), one without a blank two.
    const std::u16string blank = u"a " + std::u16string(81, u'b'), solid(83, u'c');
    const Reprint again{NARROW_FINDINGS_PX, 6, "第２面"};
    struct Again {
        std::u16string shown;
        int printed;
        const char* text;
    };
    const Again twice[] = {
        {blank + u"\n" + solid, 3, "現在 2 行"},
        {blank + u"\n" + blank + u"\n" + blank, 3, "現在 3 行：3 行目から後は第２面に印刷されません"},
        {blank + u"\n" + solid + u"\n" + blank, 3, "現在 3 行：3 行目の途中から後は第２面に印刷されません"},
        // Where the first sheet already stops, the second says nothing more.
        {blank + u"\n" + blank + u"\n" + blank, 2, "現在 3 行：3 行目から後は印刷されません"},
    };
    for (const Again& c : twice)
        EXPECT_EQ(PrintedLinesNoteOf(c.shown, 500, c.printed, 511, again).text, c.text);
}

} // namespace
