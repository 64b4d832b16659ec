#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>

#include "Gaiyou2Shown.h"
#include "TestHouse.h"
#include "editor/Recalculate.h"
#include "platform/Text.h"

namespace {

QPlainTextEdit* Memo(Shown& s, const char* name) {
    return Control<QPlainTextEdit>(s.dlg.get(), name);
}

QString Lines(int n, const QString& line = QStringLiteral("行")) {
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << line + QString::number(i + 1);
    return lines.join(QLatin1Char('\n'));
}

// The text OK stored from a memo, as its field holds it.
std::u16string StoredText(Shown& s, const char* memo) {
    for (const GaiyouRow& r : GaiyouRows())
        if (std::string_view(r.name) == memo) {
            const FieldRef f = r.field(*s.doc, s.doc->editor.curPlan);
            const std::u16string_view whole(f.t, f.capacity);
            return std::u16string(whole.substr(0, whole.find(u'\0')));
        }
    return u"(no such memo)";
}

void CursorToEnd(QPlainTextEdit* memo) {
    QTextCursor c = memo->textCursor();
    c.movePosition(QTextCursor::End);
    memo->setTextCursor(c);
}

void Press(Shown& s, const char* button) {
    Control<QPushButton>(s.dlg.get(), button)->click();
}

// A line the user types past the memo's limit is taken back, with the cursor where it stood.
TEST(Gaiyou2MemoTest, ALineBeyondTheLimitIsUndone) {
    Shown s;
    s.Show();
    struct Case {
        const char* memo;
        int limit;
    };
    for (const Case& c : {Case{"Mjiban", 10}, Case{"Msonota21", 10}, Case{"Mshinmemo", 14}}) {
        SCOPED_TRACE(c.memo);
        QPlainTextEdit* memo = Memo(s, c.memo);
        memo->setPlainText(Lines(c.limit));
        CursorToEnd(memo);
        QTest::keyClick(memo, Qt::Key_Return); // an empty last line is no line
        const QString full = Lines(c.limit) + QLatin1Char('\n');
        EXPECT_EQ(memo->toPlainText(), full);
        TypeText(memo, QStringLiteral("x"));
        EXPECT_EQ(memo->toPlainText(), full);
        EXPECT_EQ(memo->textCursor().position(), full.size());
        // Typing goes on where it was refused, within the limit.
        QTest::keyClick(memo, Qt::Key_Backspace);
        TypeText(memo, QStringLiteral("y"));
        EXPECT_EQ(memo->toPlainText(), Lines(c.limit) + QLatin1Char('y'));
    }
    // A 500 px findings memo holds 83 half-width cells a line: a 41st full-width character on the tenth line wraps
    // it onto an eleventh, where one more half-width one still fits.
    QPlainTextEdit* memo = Memo(s, "Mkiso");
    const QString last(41, QChar(u'あ'));
    memo->setPlainText(Lines(9) + QLatin1Char('\n') + last);
    CursorToEnd(memo);
    TypeText(memo, QStringLiteral("い"));
    EXPECT_EQ(memo->toPlainText(), Lines(9) + QLatin1Char('\n') + last);
    TypeText(memo, QStringLiteral("a"));
    EXPECT_EQ(memo->toPlainText(), Lines(9) + QLatin1Char('\n') + last + QLatin1Char('a'));
    // 筋かい想定内容 has no limit.
    Memo(s, "Msujikai")->setPlainText(Lines(20));
    EXPECT_EQ(Memo(s, "Msujikai")->toPlainText(), Lines(20));
}

// Under each memo the report prints, as it is filled, the lines it holds against those its sheet prints: a 強さ
// paragraph of 246 full-width characters wraps to six lines of 41 where report sheet 1 prints five, and says so; the
// その他 rows' memos and the 筋かい assumption print four lines on site-survey sheet No.3. A memo's width gives its
// full-width characters a line: 500 px 41, 80 px 6, 480 px 40, 390 px 32.
TEST(Gaiyou2MemoTest, AMemoCountsItsLinesAgainstThePrintedOnes) {
    Shown s;
    s.Show();
    struct Case {
        const char* memo;
        int printed, perLine;
    };
    for (const Case& c : {Case{"Mjiban", 3, 41}, Case{"Mtsuyosa", 5, 41}, Case{"Msonota", 7, 41},
                          Case{"Msonota1", 4, 6}, Case{"Msonota21", 4, 40}, Case{"Msujikai", 4, 32}}) {
        SCOPED_TRACE(c.memo);
        QPlainTextEdit* memo = Memo(s, c.memo);
        QLabel* note = Control<QLabel>(s.dlg.get(), PrintedLinesLabel(c.memo).c_str());
        // Under the narrow heading memos the note is broken into lines of the memo's width.
        const auto shown = [note] { return note->text().remove(QLatin1Char('\n')); };
        memo->setPlainText(QString(c.perLine * c.printed, QChar(u'あ')));
        EXPECT_EQ(shown(), QString::fromUtf8("現在 ") + QString::number(c.printed) + QString::fromUtf8(" 行"));
        CursorToEnd(memo);
        TypeText(memo, QStringLiteral("い"));
        EXPECT_EQ(shown(), QString::fromUtf8("現在 ") + QString::number(c.printed + 1) + QString::fromUtf8(" 行：") +
                               QString::number(c.printed + 1) + QString::fromUtf8(" 行目から後は印刷されません"));
        EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        if (c.perLine == 6)
            EXPECT_LE(note->width(), memo->width());
        QTest::keyClick(memo, Qt::Key_Backspace);
        EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }
}

// A memo takes no more characters than its field keeps, a break as two, typed or pasted; so OK stores the text as
// the memo shows it. An edit that would pass the field is refused whole, and the memo goes on from where it was.
TEST(Gaiyou2MemoTest, AMemoTakesNoMoreThanItsFieldKeeps) {
    Shown s;
    s.Show();
    struct Case {
        const char* memo;
        int kept;
    };
    const Case cases[] = {{"Mjiban", 511}, {"Msonota11", 511}, {"Msonota1", 79}, {"Msujikai", 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memo);
        QPlainTextEdit* memo = Memo(s, c.memo);
        const QString almost(c.kept - 1, QLatin1Char('M'));
        memo->setPlainText(almost);
        CursorToEnd(memo);
        TypeText(memo, QStringLiteral("M"));
        const QString full = almost + QLatin1Char('M');
        EXPECT_EQ(memo->toPlainText(), full);
        TypeText(memo, QStringLiteral("N"));
        QTest::keyClick(memo, Qt::Key_Return);
        QApplication::clipboard()->setText(QStringLiteral("P"));
        memo->paste();
        EXPECT_EQ(memo->toPlainText(), full);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Return); // two characters in the record
        EXPECT_EQ(memo->toPlainText(), almost.left(c.kept - 2) + QLatin1Char('\n'));
        QTest::keyClick(memo, Qt::Key_Backspace);
        QApplication::clipboard()->setText(QStringLiteral("PQR"));
        memo->paste();
        EXPECT_EQ(memo->toPlainText(), almost.left(c.kept - 2));
        QApplication::clipboard()->setText(QStringLiteral("PQ"));
        memo->paste();
        EXPECT_EQ(memo->toPlainText(), almost.left(c.kept - 2) + QStringLiteral("PQ"));
    }
    s.dlg->OKBtnClick();
    for (const Case& c : cases) {
        const QString shown = Memo(s, c.memo)->toPlainText();
        ASSERT_EQ(shown.size(), c.kept);
        EXPECT_EQ(StoredText(s, c.memo), shown.toStdU16String()) << c.memo;
    }
}

// The program's texts are never cut; edits to such a memo stay only when they bring it back within the limit.
TEST(Gaiyou2MemoTest, AComposedTextStaysWholeAndOnlyShorterEditsStay) {
    Shown s;
    s.Show();
    for (const char* box : {"Csonota1", "Csonota2", "Csonota3", "Csonota4", "Csonota5", "Csonota51", "Csonota6",
                            "Csonota7", "Csonota8", "Csonota9", "Csonota10", "Csonota11", "Csonota12", "Csonota13",
                            "Csonota14", "Csonota15", "Csonota16", "Csonota17", "Csonota18"})
        s.Click(box);
    Press(s, "Bsonota");
    QPlainTextEdit* memo = Memo(s, "Msonota");
    const QString composed = memo->toPlainText();
    ASSERT_GE(composed.size(), 1307 + 1);
    EXPECT_EQ(composed.indexOf(QLatin1Char('\n')), 1307);
    EXPECT_TRUE(composed.startsWith(QString::fromUtf8("■■■に一部鉄骨が使用されています")));
    // The record keeps what its field holds: 1,023 characters; the memo says so, before OK.
    const QLabel* note = Control<QLabel>(s.dlg.get(), PrintedLinesLabel("Msonota").c_str());
    EXPECT_TRUE(note->text().endsWith(QString::fromUtf8(" 行目の途中から後は保存されません")));
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    s.dlg->OKBtnClick();
    EXPECT_EQ(TextView(s.doc->overview.shokenSonota), composed.left(1023).toStdU16String());

    // Shown again, the stored text is loaded whole, still past the limit.
    s.Show();
    const QString loaded = memo->toPlainText();
    ASSERT_EQ(loaded.size(), 1023);
    CursorToEnd(memo);
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_EQ(memo->toPlainText(), loaded);
    // 300 full-width characters are 8 lines.
    QTextCursor c = memo->textCursor();
    c.setPosition(300);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
    QTest::keyClick(memo, Qt::Key_Delete);
    EXPECT_EQ(memo->toPlainText(), loaded.left(300));
}

using Answers = std::function<void(Shown&)>;

// Each button writes its memo from what the dialog shows now, whether or not OK has stored it.
TEST(Gaiyou2ShokenTest, EachButtonFillsItsMemo) {
    struct Case {
        const char *button, *memo;
        Answers setup;
        const char* text;
    };
    const Case cases[] = {
        {"Bjiban", "Mjiban", [](Shown& s) { s.Click("Ejiban0"); }, "良い地盤であると思われます。"},
        {"Bchikei", "Mchikei", [](Shown& s) { s.Click("Echikei0"); }, ""},
        {"Bchikei", "Mchikei",
         [](Shown& s) {
             s.Click("Echikei1");
             s.Click("Rchikei6");
             s.Click("Rchikei3");
         },
         "建物敷地周辺に擁壁があります。耐震改修の際には、補強計画をたてる設計者が擁壁の安全性について確認する必要があ"
         "り"
         "ます。"},
        {"Bkiso", "Mkiso",
         [](Shown& s) {
             s.Click("Ekisok1");
             s.Click("Rkiretsu1");
         },
         "基礎は無筋コンクリート布基礎です。建築時期から判断して鉄筋が入っていないと診断しました。亀裂がなく、健全な状"
         "態と"
         "思われますが、耐震改修の際には、大地震時に基礎に働く力によって基礎が破断しないように、補強を検討する必要があ"
         "り"
         "ます。"},
        {"Bkiso", "Mkiso",
         [](Shown& s) {
             s.Click("Ekisok0");
             s.Click("Rkiso3");
             Control<QComboBox>(s.dlg.get(), "Ckiso1")->setCurrentIndex(2);
             Control<QComboBox>(s.dlg.get(), "Cyuukin")->setCurrentIndex(3);
             s.Click("Rkiretsu3");
         },
         "基礎は鉄筋コンクリートべた基礎と思われます。建築時の施工写真により基礎に鉄筋が入っていると診断しました。軽微"
         "なひ"
         "び割れがありますが、構造的に影響があるものではありません。幅0."
         "3mm未満のひび割れがあるので、耐震改修の際には、補"
         "修を行うことが望ましいです。"},
        {"Brekka", "Mrekka",
         [](Shown& s) {
             s.Click("Eyanerekka1");
             s.Click("Edodai11");
         },
         "【屋根】【基礎床下部材】劣化の場所と部位及び劣化事象を書く。耐震改修の際には、詳細な調査を行うとともに、劣化"
         "の"
         "補修を検討してください。"},
        {"Bsujikai", "Msujikai", [](Shown& s) { s.Click("Rsu0"); }, "図面のとおりであると想定しました。"},
    };
    for (const Case& c : cases) {
        Shown s;
        s.Show();
        c.setup(s);
        Memo(s, c.memo)->setPlainText(QStringLiteral("typed"));
        Press(s, c.button);
        EXPECT_EQ(Memo(s, c.memo)->toPlainText(), QString::fromUtf8(c.text)) << c.button;
    }
}

// A two-storey house whose 現況 has walls enough on both storeys; 改修案１ has a smaller second storey and no walls.
std::unique_ptr<Document> TwoPlans() {
    auto doc = House();
    Model& m = doc->model;
    for (int p : {GENKYOU, KAISHU1}) {
        m.kaisuu[p] = 1;
        Add(m, p, 0, Rect(1, 1, 5, 5, NIKAI_YUKA));
        Add(m, p, 1, Rect(1, 1, p == GENKYOU ? 5 : 3, 5, KARUI_YANE));
    }
    for (int f = 0; f < 2; ++f)
        for (int i = 1; i <= 5; ++i) {
            for (int j = 1; j < 5; ++j)
                for (KabeRec w : {Wall(j, i, j + 1, i), Wall(i, j, i, j + 1)}) {
                    w.tsuchi = 5;
                    w.menzai1 = 3;
                    Add(m, GENKYOU, f, w);
                }
            for (int j = 1; j <= 5; ++j)
                Add(m, GENKYOU, f, Column(i, j));
        }
    return doc;
}

// 強さ, 壁配置 and その他 speak of 現況 as it is now, not of what an earlier calculation left, also with a retrofit
// plan on screen; the plan on screen keeps its own values.
TEST(Gaiyou2ShokenTest, ResultsAreThoseOfGenkyouCalculatedNow) {
    Shown s;
    s.doc = TwoPlans();
    Document& d = *s.doc;
    d.editor.curPlan = KAISHU1;
    Recalculate(d);
    double kfl[KFL_ENTRIES];
    std::copy(std::begin(d.strength.kfl), std::end(d.strength.kfl), kfl);
    ASSERT_NE(kfl[7], 1.0); // Rf1 of 改修案１, which 現況 does not share
    for (int storey = 0; storey < 2; ++storey) {
        d.strength.qw[0][GENKYOU][storey][0] = d.strength.qw[1][GENKYOU][storey][0] = 0.0;
        d.strength.qr[GENKYOU][storey] = 1e6;
        d.eval.eKfl[0][GENKYOU][storey][0] = 0.5;
    }
    d.eval.minScore[GENKYOU][0] = 0.1;
    s.Show();
    Press(s, "Btsuyosa");
    EXPECT_EQ(Memo(s, "Mtsuyosa")->toPlainText(), QString::fromUtf8("１階及び２階ともに十分な壁の量があります。"));
    for (int k = 0; k < KFL_ENTRIES; ++k)
        EXPECT_EQ(d.strength.kfl[k], kfl[k]) << k;
    EXPECT_EQ(d.editor.curPlan, KAISHU1);
    Press(s, "Bhaichi");
    EXPECT_TRUE(Memo(s, "Mhaichi")->toPlainText().startsWith(QString::fromUtf8("１階及び２階ともに壁がバランスよく")));
    Press(s, "Bsonota");
    EXPECT_EQ(Memo(s, "Msonota")->toPlainText(), QStringLiteral("\n")); // a score of 1.0 or more: no advice
    // The storeys the dialog shows decide the wording, not the stored ones.
    s.Click("Ekaisu1");
    Press(s, "Btsuyosa");
    EXPECT_EQ(Memo(s, "Mtsuyosa")->toPlainText(), QString::fromUtf8("十分な壁の量があります。"));
    EXPECT_EQ(d.model.kaisuu[KAISHU1], 1);
}

} // namespace
