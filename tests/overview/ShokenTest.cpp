/*
 * Tests ComposeShoken one paragraph kind at a time. Each test fills a table of cases, and each
 * case edits a default ShokenInputs and gives the whole paragraph it expects. CheckAll runs the
 * table. Small setups such as plain, reinforced, Strength, kfl and set are layered, so a later
 * case reads as a difference from an earlier one. Expected texts are assembled from shared
 * sentence constants, so one sentence changed in ComposeShoken shows up in every case that uses
 * it. Two tests check only the length and ends of the longest paragraphs.
 */
#include "overview/Shoken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/Text.h"

namespace {

using Setup = std::function<void(ShokenInputs&)>;

// One row of a table: a label printed with any failure, a setup that edits a fresh ShokenInputs,
// and the entire expected paragraph.
struct Case {
    const char* what;
    Setup setup;
    std::u16string expected;
};

// The array size is a template parameter, so a braced table passes in without a count. Each case
// gets its own default ShokenInputs, so one setup never carries into the next case.
template <std::size_t N> void CheckAll(ShokenKind kind, const Case (&cases)[N]) {
    for (const Case& c : cases) {
        ShokenInputs in;
        c.setup(in);
        // Both sides go through ToUtf8 so that a mismatch prints as readable text rather than
        // UTF-16 units. The case label follows the message to name the failing row.
        EXPECT_EQ(ToUtf8(ComposeShoken(kind, in)), ToUtf8(c.expected)) << c.what;
    }
}

// Storey results: storey 1 and 2 sufficient or not, through qw against qr.
void Strength(ShokenInputs& in, bool first, bool second) {
    // qr is the required strength per storey. With 40 for storey 1, qw at 40.0 passes and at 39.9
    // fails, so a strength equal to the requirement counts as sufficient.
    in.qr[0] = 40.0;
    in.qr[1] = 20.0;
    for (int dir = 0; dir < 2; ++dir) {
        in.qw[dir][0] = first ? 40.0 : 39.9;
        // Storey 2 needs 20: 25 passes and 10 falls short.
        in.qw[dir][1] = second ? 25.0 : 10.0;
    }
    in.qw[0][1] = 25.0; // one direction alone does not make a storey sufficient
}

// The closing advice shared by the cases whose stored type is plain concrete.
const std::u16string KISO_MUKIN_END =
    u"耐震改修の際には、大地震時に基礎に働く力によって基礎が破断しないように、補強を検討する必要があります。";
// Expected only in cases whose list position is 3, whichever type is stored.
const std::u16string KENCHIKU_JIKI = u"建築時期から判断して鉄筋が入っていないと診断しました。";

// The cases vary how the foundation is named (list position or typed text), the stored type
// kisoKeishiki, the reinforcement reason yuukinPos and the cracks kiretsu. The expectations show
// that the name fills the first sentence while the stored type picks the reason and the advice.
TEST(ShokenTest, KisoFollowsFormNamesReinforcementAndCracks) {
    // Position 3 ties the name to its list entry; kiretsu 0 means no cracks and gives the "sound"
    // sentence.
    auto plain = [](ShokenInputs& in) {
        in.kisoForm = 0;
        in.kisoMain = u"無筋コンクリート布";
        in.kisoMainPos = 3;
        in.kiretsu = 0;
        in.kisoKeishiki = 1;
    };
    // yuukinPos 2 gives the loan-inspection reason, and kiretsu 1 gives the structural-crack
    // sentence with its ■■■ placeholder.
    auto reinforced = [](ShokenInputs& in) {
        in.kisoForm = 0;
        in.kisoMain = u"鉄筋コンクリート布";
        in.kisoMainPos = 1;
        in.kisoKeishiki = 0;
        in.yuukinPos = 2;
        in.kiretsu = 1;
    };
    const Case cases[] = {
        {"plain concrete, no cracks: the sound sentence runs on into the advice", plain,
         u"基礎は無筋コンクリート布基礎です。" + KENCHIKU_JIKI + u"亀裂がなく、健全な状態と思われますが、" +
             KISO_MUKIN_END},
        {"reinforced with a reason and a structural crack", reinforced,
         u"基礎は鉄筋コンクリート布基礎です。住宅金融公庫の融資を受けて建築されており、建築時に基礎配筋の中間検査を受検"
         u"し"
         u"ていたため、基礎に鉄筋が入っていると診断しました。■■■に亀裂があります。耐震改修の際には、亀裂の補修を行うこ"
         u"と"
         u"が望ましいです。"},
        {"the same names over a stored plain foundation: no reason, the plain advice",
         [&](ShokenInputs& in) {
             // Only the stored type changes. The reinforced name stays, but the reason disappears
             // and the plain-concrete advice closes the paragraph.
             reinforced(in);
             in.kisoKeishiki = 1;
         },
         u"基礎は鉄筋コンクリート布基礎です。■■■に亀裂があります。" + KISO_MUKIN_END},
        {"the reason follows the stored type, not the name",
         [&](ShokenInputs& in) {
             // A plain name over a reinforced stored type: yuukinPos 8 gives the placeholder
             // reason, and kiretsu 2 gives the minor-crack sentences in place of KISO_MUKIN_END.
             plain(in);
             in.kisoKeishiki = 0;
             in.yuukinPos = 8;
             in.kiretsu = 2;
         },
         u"基礎は無筋コンクリート布基礎です。" + KENCHIKU_JIKI +
             u"■■■（客観性のある根拠を簡潔に）により、基礎に鉄筋が入っていると診断しました。軽微なひび割れがありますが"
             u"、構"
             u"造的に影響があるものではありません。幅0."
             u"3mm未満のひび割れがあるので、耐震改修の際には、補修を行うことが望まし"
             u"いです。"},
        {"grey zone べた",
         [&](ShokenInputs& in) {
             // The grey zone with a べた name at position 4 swaps the reason for the assumption
             // sentence. kiretsu UNCHECKED adds no crack sentence.
             plain(in);
             in.kisoMain = u"無筋コンクリートべた";
             in.kisoMainPos = 4;
             in.grayZone = true;
             in.kiretsu = UNCHECKED;
         },
         u"基礎は無筋コンクリートべた基礎です。鉄筋コンクリートべた基礎と判断できる新築当初の設計図書や工事写真等が無い"
         u"ため"
         u"、無筋コンクリートべた基礎と想定して診断しました。" +
             KISO_MUKIN_END},
        {"a typed name is no list position: no plain-concrete sentences, the crack sentence closes",
         [&](ShokenInputs& in) {
             plain(in);
             // With no list position, the position-3 reason is dropped. Stored type 3 turns the
             // closing advice into building a new reinforced foundation.
             in.kisoMainPos = UNCHECKED;
             in.kisoKeishiki = 3;
         },
         u"基礎は無筋コンクリート布基礎です。亀裂がなく、健全な状態と思われます。耐震改修の際には、鉄筋コンクリート基礎"
         u"の新"
         u"設等を行う必要があります。"},
        {"several forms, names cut to 31 characters, 玉石 with its tie",
         [](ShokenInputs& in) {
             // kisoForm 1 opens with the main outer foundation and names kisoOther as the ■■■
             // part. The 40-character name appears cut to 31. Type 2 with a tie gives the
             // detailed-check advice.
             in.kisoForm = 1;
             in.kisoMain = std::u16string(40, u'あ');
             in.kisoOther = u"足固めのある玉石";
             in.kisoKeishiki = 2;
             in.ashigatame = 1;
         },
         u"主な外周の基礎は" + std::u16string(31, u'あ') +
             u"基礎ですが、■■■部分が足固めのある玉石基礎です。耐震改修の際"
             u"には、大地震時に建物の揺れが地盤に伝わるようになっているか、詳細な検討が必要になります。"},
        {"assumed, 玉石 without its tie",
         [](ShokenInputs& in) {
             // kisoForm 2 ends the first sentence as an assumption. Without a tie (ashigatame 0),
             // the advice asks for a new foundation or ties.
             in.kisoForm = 2;
             in.kisoMain = u"足固めの無い玉石";
             in.kisoMainPos = 6;
             in.kisoKeishiki = 2;
             in.ashigatame = 0;
         },
         u"基礎は足固めの無い玉石基礎と思われます。耐震改修の際には、大地震時に建物の揺れが地盤に伝わるように、基礎の新"
         u"設や"
         u"足固め等を行う必要があります。"},
        {"not surveyed; no stored answer adds nothing", [](ShokenInputs& in) { in.kisoForm = 3; },
         u"外周及び床下ともに基礎の目視調査ができなかったため、その他の基礎としました。耐震改修の際には、詳細な調査を行"
         u"う必要"
         u"があります。"},
    };
    CheckAll(SHOKEN_KISO, cases);
}

// Storey 1 sufficient and storey 2 short. The length test below also uses it as the expected
// opening.
const std::u16string TSUYOSA_1_NOT_2 = u"１階は十分な壁の量がありますが、２階の壁の量は不足しています。耐震改修の際には"
                                       u"、大地震に耐えられるように、壁の補強"
                                       u"を行う必要があります。";

// kaisuu chooses which storeys are read: 1 and 2 both speak of storeys 1 and 2, while 0 speaks of
// storey 1 alone. The first case leaves kaisuu at its default and still expects the two-storey
// wording.
TEST(ShokenTest, TsuyosaReadsTheStoreysTheAnswerCounts) {
    const Case cases[] = {
        {"two storeys, both", [](ShokenInputs& in) { Strength(in, true, true); },
         u"１階及び２階ともに十分な壁の量があります。"},
        {"two storeys, the first only",
         [](ShokenInputs& in) {
             in.kaisuu = 1;
             Strength(in, true, false);
         },
         TSUYOSA_1_NOT_2},
        {"three storeys speak of storeys 1 and 2",
         [](ShokenInputs& in) {
             // Storey 1 fails and storey 2 passes, so the sentence turns round and names the
             // sufficient storey 2 first.
             in.kaisuu = 2;
             Strength(in, false, true);
         },
         u"２階は十分な壁の量がありますが、１階の壁の量は不足しています。耐震改修の際には、大地震に耐えられるように、壁"
         u"の"
         u"補強を行う必要があります。"},
        {"neither", [](ShokenInputs& in) { Strength(in, false, false); },
         u"１階及び２階ともに壁の量が不足しています。耐震改修の際には、大地震に耐えられるように、壁の補強を行う必要があ"
         u"り"
         u"ます。"},
        {"平屋 ignores storey 2",
         [](ShokenInputs& in) {
             // Storey 2 is short, but a single storey reads only storey 1, so the paragraph is the
             // plain "enough" sentence.
             in.kaisuu = 0;
             Strength(in, true, false);
         },
         u"十分な壁の量があります。"},
        {"平屋 short of walls",
         [](ShokenInputs& in) {
             in.kaisuu = 0;
             Strength(in, false, true);
         },
         u"壁の量は不足しています。耐震改修の際には、大地震に耐えられるように、壁の補強を行う必要があります。"},
        {"a strength that is no number counts as enough",
         [](ShokenInputs& in) {
             in.kaisuu = 0;
             Strength(in, false, false);
             // Both directions of storey 1 become NaN against a qr of 40. The expected text shows
             // NaN counting as sufficient, where 39.9 had failed.
             in.qw[0][0] = std::nan("");
             in.qw[1][0] = std::nan("");
         },
         u"十分な壁の量があります。"},
        {"吹抜け and the last weak point",
         [](ShokenInputs& in) {
             in.kaisuu = 0;
             Strength(in, true, true);
             // fukinuke adds the open-well sentence pair and tsuyosa[5] adds the placeholder
             // weak-point pair, both after the strength sentence.
             in.fukinuke = true;
             in.tsuyosa[5] = true;
         },
         u"十分な壁の量があります。大きな吹抜けがあります。耐震改修の際には、大地震時にねじれが起こらないように、壁の配"
         u"置や"
         u"床の補強等を検討する必要があります。■■■（構造上の弱点を簡潔に）となっています。耐震改修の際には、大地震時に"
         u"、■"
         u"■■（構造上の弱点に対する対策方法を簡潔に）。"},
    };
    CheckAll(SHOKEN_TSUYOSA, cases);
}

// Every sentence at once makes the longest paragraph, more than the 511 characters its field keeps.
TEST(ShokenTest, TsuyosaWithEverySentenceIs550Characters) {
    // kaisuu 1 with storey 2 short, fukinuke, and every weak point set.
    ShokenInputs in;
    in.kaisuu = 1;
    Strength(in, true, false);
    in.fukinuke = true;
    std::fill(std::begin(in.tsuyosa), std::end(in.tsuyosa), true);
    const std::u16string p = ComposeShoken(SHOKEN_TSUYOSA, in);
    // size counts UTF-16 code units of the composed text.
    EXPECT_EQ(p.size(), 550u);
    // The opening, the 12-unit open-well sentence right after it, and the last 9 units pin the
    // order of the parts without spelling out every sentence.
    EXPECT_EQ(p.substr(0, TSUYOSA_1_NOT_2.size()), TSUYOSA_1_NOT_2);
    EXPECT_EQ(p.substr(TSUYOSA_1_NOT_2.size(), 12), u"大きな吹抜けがあります。");
    EXPECT_EQ(p.substr(p.size() - 9), u"策方法を簡潔に）。");
}

TEST(ShokenTest, HaichiIsBalancedFromOnePointZero) {
    // Returns a setup writing storey 1's X and Y as x1 and y1, and storey 2's as x2 and y2; eKfl
    // is indexed [direction][storey].
    auto kfl = [](double x1, double y1, double x2, double y2) {
        return
            [=](ShokenInputs& in) { in.eKfl[0][0] = x1, in.eKfl[1][0] = y1, in.eKfl[0][1] = x2, in.eKfl[1][1] = y2; };
    };
    const std::u16string reform =
        u"耐震改修の際には、大地震時にねじれが発生しないように、壁の新設及び補強を行う必要があります。";
    const Case cases[] = {
        {"both at 1.0", kfl(1.0, 1.0, 1.0, 1.0),
         u"１階及び２階ともに壁がバランスよく配置されています。耐震改修の際には、壁のバランスを崩さぬように壁の補強を行"
         u"う"
         u"必要があります。"},
        {"storey 2 X at 0.99", kfl(1.0, 1.0, 0.99, 1.0),
         u"１階の壁はバランスよく配置されていますが、２階の壁の配置が偏っています。" + reform},
        {"storey 1 Y at 0.99", kfl(1.0, 0.99, 1.0, 1.0),
         u"２階の壁はバランスよく配置されていますが、１階の壁の配置が偏っています。" + reform},
        {"neither", kfl(0.5, 1.0, 1.0, 0.5), u"１階及び２階ともに壁の配置が偏っています。" + reform},
        {"平屋 at 1.0, storey 2 ignored",
         [&](ShokenInputs& in) {
             // Storey 2 at 0.0 would be uneven, but kaisuu 0 leaves it unread.
             kfl(1.0, 1.0, 0.0, 0.0)(in);
             in.kaisuu = 0;
         },
         u"壁がバランスよく配置されています。耐震改修の際には、壁のバランスを崩さぬように壁の補強を行う必要があります"
         u"。"},
        {"平屋 at 0.99",
         [&](ShokenInputs& in) {
             kfl(1.0, 0.99, 1.0, 1.0)(in);
             in.kaisuu = 0;
         },
         u"壁の配置が偏っています。" + reform},
        {"a factor that is no number counts as balanced",
         [&](ShokenInputs& in) {
             // NaN in storey 1's X (and in storey 2's Y, which kaisuu 0 does not read) still gives
             // the balanced text.
             kfl(std::nan(""), 1.0, 1.0, std::nan(""))(in);
             in.kaisuu = 0;
         },
         u"壁がバランスよく配置されています。耐震改修の際には、壁のバランスを崩さぬように壁の補強を行う必要があります"
         u"。"},
    };
    CheckAll(SHOKEN_HAICHI, cases);
}

// Each set rekka flag adds its bracketed part name in index order before one fixed closing
// sentence. With no flag set, the paragraph is the no-deterioration sentence.
TEST(ShokenTest, RekkaListsTheDeterioratedPartsAndCloses) {
    const Case cases[] = {
        {"屋根 and 外壁", [](ShokenInputs& in) { in.rekka[0] = in.rekka[3] = true; },
         u"【屋根】【外壁】劣化の場所と部位及び劣化事象を書く。耐震改修の際には、詳細な調査を行うとともに、劣化の補修を"
         u"検"
         u"討してください。"},
        {"the last item", [](ShokenInputs& in) { in.rekka[12] = true; },
         u"【基礎床下部材】劣化の場所と部位及び劣化事象を書く。耐震改修の際には、詳細な調査を行うとともに、劣化の補修を"
         u"検"
         u"討してください。"},
        {"none", [](ShokenInputs&) {},
         u"確認できる劣化はありませんでした。今後も建物の維持管理を行い、建物を健全な状態に保ってください。"},
    };
    CheckAll(SHOKEN_REKKA, cases);
}

// The recommendation that makes up the second paragraph when the lowest score is below 1.0.
const std::u16string SEIMITSU = u"より精密な診断を行い、耐震改修等を行うことをお勧めいたします。";

// The paragraph is the box sentences, then \r\n, then SEIMITSU only when minScore is below 1.0:
// 1.0 gives "\r\n" alone and 0.99 gives "\r\n" followed by SEIMITSU.
TEST(ShokenTest, SonotaIsTwoParagraphs) {
    const Case cases[] = {
        {"no box, score 1.0: two empty lines", [](ShokenInputs& in) { in.minScore = 1.0; }, u"\r\n"},
        {"no box, score 0.99: the recommendation", [](ShokenInputs& in) { in.minScore = 0.99; }, u"\r\n" + SEIMITSU},
        {"Csonota5, Csonota51 and Csonota6 in that order",
         [](ShokenInputs& in) {
             in.minScore = 1.5;
             // The boxes are set out of order (6, 4, 5), yet the expected text follows index order
             // 4, 5, 6.
             in.sonota[6] = in.sonota[4] = in.sonota[5] = true;
         },
         u"十分な壁の量がありますが、劣化により上部構造評点が1."
         u"0未満となっています。劣化部分の補修を検討して下さい。十分な"
         u"壁の量がありますが、壁の配置が偏っているため上部構造評点が1."
         u"0未満となっています。耐震改修の際には、バランスよく壁"
         u"を新設及び補強する必要があります。屋根に太陽熱温水器が設置されています。耐震改修の際には、補強計画をたてる設"
         u"計者"
         u"が、その荷重を考慮した地震力で壁の補強を検討するとともに、屋根がその荷重に耐えられる構造であるか調査を行う必"
         u"要が"
         u"あります。\r\n"},
        {"the first and the last box",
         [](ShokenInputs& in) {
             in.minScore = 0.5;
             // Boxes 0 and 18 are the first and last indexes; a score of 0.5 appends the
             // recommendation after the break.
             in.sonota[0] = in.sonota[18] = true;
         },
         u"■■■に一部鉄骨が使用されていますが、木造とみなして診断を行いました。耐震改修の際には、補強計画をたてる設計者"
         u"が"
         u"詳細な調査及び検討を行い、補助金の対象となるか市に相談してください。昭和56年６月から平成12年５月末までの期間"
         u"に着"
         u"工された住宅は、断熱材等の影響で目視調査不可の部分が多く、現状と診断結果に違いが生じる可能性があります。耐震"
         u"改修"
         u"の際には、補強計画をたてる設計者が詳細な調査及び検討を行う必要があります。\r\n" +
             SEIMITSU},
    };
    CheckAll(SHOKEN_SONOTA, cases);
    // Every box: the longest first paragraph, more than twice what a findings line array shows.
    ShokenInputs all;
    // A score of 1.0 leaves the second paragraph empty, so the size is the 1307-unit first
    // paragraph plus the two units of \r\n.
    all.minScore = 1.0;
    std::fill(std::begin(all.sonota), std::end(all.sonota), true);
    EXPECT_EQ(ComposeShoken(SHOKEN_SONOTA, all).size(), 1307u + 2u);
}

// chikei is the site answer (0 flat, 1 cliff land), chikeiKind the kind (0 flat, 1 nearly flat, 2
// retaining wall, 3 cliff) and chikeiPlace the place (0 on the site, 1 around it). A cliff or wall
// without both a kind and a place gives an empty paragraph.
TEST(ShokenTest, ChikeiNeedsAChoiceOrAPlaceWithAKind) {
    const std::u16string anzen = u"耐震改修の際には、補強計画をたてる設計者が";
    // Returns a setup storing the three answers, with UNCHECKED meaning no answer.
    auto set = [](int chikei, int kind, int place) {
        return [=](ShokenInputs& in) { in.chikei = chikei, in.chikeiKind = kind, in.chikeiPlace = place; };
    };
    const Case cases[] = {
        {"平坦 without a choice: one empty line", set(0, UNCHECKED, UNCHECKED), u""},
        {"平坦, 平坦", set(0, 0, 1), u"建物敷地の地形は平坦です。"},
        {"平坦, ほぼ平坦", set(0, 1, UNCHECKED), u"建物敷地の地形はほぼ平坦です。"},
        {"平坦, がけ; the place plays no part", set(0, 3, 0),
         u"建物敷地の地形はほぼ平坦ですが、建物に近接したがけがあります。" + anzen +
             u"がけの安全性について確認する必要があります。"},
        {"がけ地, 敷地内 擁壁", set(1, 2, 0),
         u"建物敷地内に擁壁があります。" + anzen + u"擁壁の安全性について確認する必要があります。"},
        {"がけ地, 敷地内 がけ", set(1, 3, 0),
         u"建物敷地内にがけがあります。" + anzen + u"がけの安全性について確認する必要があります。"},
        {"がけ地, 敷地周辺 擁壁", set(1, 2, 1),
         u"建物敷地周辺に擁壁があります。" + anzen + u"擁壁の安全性について確認する必要があります。"},
        {"no answer, 敷地周辺 がけ", set(UNCHECKED, 3, 1),
         u"建物敷地周辺にがけがあります。" + anzen + u"がけの安全性について確認する必要があります。"},
        {"がけ地 with a place only", set(1, UNCHECKED, 0), u""},
        {"がけ地 with a flat kind", set(1, 0, 1), u""},
        {"がけ地 with a kind only", set(1, 2, UNCHECKED), u""},
    };
    CheckAll(SHOKEN_CHIKEI, cases);
}

// jiban 0 and 1 pick the good and normal ground texts, and no answer reads as bad ground. sujikai
// 0 to 2 pick a row, and no answer gives an empty paragraph.
TEST(ShokenTest, JibanAndSujikaiTakeTheirRow) {
    const Case jiban[] = {
        {"良い", [](ShokenInputs& in) { in.jiban = 0; }, u"良い地盤であると思われます。"},
        {"普通", [](ShokenInputs& in) { in.jiban = 1; },
         u"普通の地盤であると思われます。耐震改修の際には、補強計画をたてる設計者が再度地盤状況の確認を行うことをお勧め"
         u"し"
         u"ます。"},
        {"no answer reads as 悪い", [](ShokenInputs&) {},
         u"悪い地盤である可能性がありますので、耐震改修の際には補強計画をたてる設計者が再度調査を行ってください。悪い地"
         u"盤"
         u"である場合には、大地震時の大きな揺れに耐えられるように、壁の補強を多めに行う等を検討する必要があります。"},
    };
    CheckAll(SHOKEN_JIBAN, jiban);
    const Case sujikai[] = {
        {"Rsu0", [](ShokenInputs& in) { in.sujikai = 0; }, u"図面のとおりであると想定しました。"},
        {"Rsu1", [](ShokenInputs& in) { in.sujikai = 1; },
         u"目視確認できなかった部分について、建築物外周の出隅に筋かいがあると想定しました。"},
        {"Rsu2", [](ShokenInputs& in) { in.sujikai = 2; },
         u"複数箇所で筋かいを目視調査した結果、目視できた筋かいが有効に働いていない可能性があった為、全ての筋かいを耐力"
         u"な"
         u"しと想定しました。"},
        {"none", [](ShokenInputs&) {}, u""},
    };
    CheckAll(SHOKEN_SUJIKAI, sujikai);
}

} // namespace
