#include "plan/KabeLabel.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "plan/DrawKabe.h"
#include "editor/Recalculate.h"
#include "platform/Metafile.h"
#include "state/InputMode.h"

namespace {

// With the compiled-in symbols: face row 3 P1, mud-wall row 3 T2; brace positions 4 90x30, 5 90x45, 6 90x90.
TEST(KabeLabelTest, ElementLabels) {
    struct Case {
        int menzai1, suji, tanbu, tasuki, tsuchi, menzai2;
        const char16_t* label;
    };
    const Case cases[] = {
        {3, 5, 3, 1, 3, 3, u"P1B3WT2P1"},  // 規定 ends, crossed
        {3, 5, 0, 1, 3, 3, u"P1B3W*T2P1"}, // くぎ打 ends: weaker than the size needs
        {0, 6, 2, 0, 0, 0, u"B4*"},        {0, 6, 3, 0, 0, 0, u"B4"},
        {0, 4, 1, 0, 0, 0, u"B2"},                                      // 1.5 suffices for 90x30
        {0, 1, 0, 1, 0, 0, u"??"},                                      // 不明 is no brace to cross
        {0, 0, 0, 1, 0, 0, u""},           {50, 20, 0, 0, 99, -1, u""}, // rows outside their tables add nothing
    };
    auto doc = StartedDocument();
    for (const Case& k : cases) {
        KabeRec r = Wall(0, 0, 2, 0);
        r.menzai1 = k.menzai1, r.suji = k.suji, r.tanbu = k.tanbu, r.tasuki = k.tasuki;
        r.tsuchi = k.tsuchi, r.menzai2 = k.menzai2;
        EXPECT_EQ(KabeYousoLabel(doc->model, r), std::u16string(k.label));
    }
    EXPECT_EQ(HokyouNoLabel(7), u"[ 7]");
    EXPECT_EQ(HokyouNoLabel(0), u"");
}

// The base value is computed over the length that carries strength: the same wall shows its value between two
// columns and none without a column at an end. Outside the wall input mode no wall shows any text.
TEST(KabeLabelTest, ValuesOnlyForWallsThatCarry) {
    auto doc = StartedDocument();
    EditorState& e = doc->editor;
    e.inputMode = MODE_KABE, e.dispKabeYouso = 1, e.dispKabeTairyoku = 1, e.dispKabeTeigen = 0;
    doc->overview.shindanHou = 2, doc->overview.qeHou = 0;
    KabeRec r = Wall(0, 0, 0, 2);
    r.suji = 6, r.tanbu = 3; // B4, 4.8 kN/m
    Add(*doc, 0, 0, r);
    Add(*doc, 0, 0, Column(0, 0));
    Add(*doc, 0, 0, Column(0, 2));
    KabeRec loose = Wall(4, 0, 4, 2);
    loose.suji = 6, loose.tanbu = 3;
    Add(*doc, 0, 0, loose);
    Add(*doc, 0, 0, Column(4, 0));
    Recalculate(*doc);
    EXPECT_GT(KabeShownValue(*doc, doc->editor.curPlan, 0), 0.0);
    EXPECT_EQ(KabeShownValue(*doc, doc->editor.curPlan, 1), 0.0);

    Metafile m;
    DrawKabe(m, *doc, doc->editor.curPlan);
    std::vector<Metafile::Record> texts = m.Of(Metafile::Op::Text);
    ASSERT_EQ(texts.size(), 3u); // B4 and the value of wall 0; B4 of wall 1 without a value
    EXPECT_EQ(texts[0].text, u"B4");
    EXPECT_EQ(texts[1].text, u" 4.80");
    EXPECT_EQ(texts[2].text, u"B4");
    // A vertical wall's texts read upward, the label left of the wall (x 0) and the value right of it.
    for (const auto& t : texts)
        EXPECT_EQ(t.font.escapement, 900);
    EXPECT_LT(texts[0].points[0].x, 0);
    EXPECT_GT(texts[1].points[0].x, 0);

    e.inputMode = MODE_HASHIRA;
    Metafile none;
    DrawKabe(none, *doc, doc->editor.curPlan);
    EXPECT_TRUE(none.Texts().empty());
}

} // namespace
