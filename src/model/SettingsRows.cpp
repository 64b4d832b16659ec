// The rows of the settings section, in file order. Rows written twice (yobiText11, yobiText12, fukusuu,
// shindanshiFax) name the same variable twice: the later read wins.
#include "model/SettingsRows.h"

#include "state/Document.h"

namespace {

// The Ref overloads are chosen by the type of the variable that a row names, so FIELD's single
// Ref(d.var) yields a FieldRef with exactly one of its three targets set: an int, a double or a
// char16_t text with its capacity.
FieldRef Ref(int& v) {
    return FieldRef{&v, nullptr, nullptr, 0};
}
// A double target; the text capacity stays 0 because only texts carry a length.
FieldRef Ref(double& v) {
    return FieldRef{nullptr, &v, nullptr, 0};
}
// N is taken from the array type, so the text's capacity in char16_t travels with the pointer; a
// char16_t[81] gives a FieldRef with capacity 81, and the reader never needs a separate length for
// each variable.
template <std::size_t N> FieldRef Ref(char16_t (&t)[N]) {
    return FieldRef{nullptr, nullptr, t, N};
}

FieldRef ZouchikuEntry(FileState& d, int k) {
    return k == 0 ? Ref(d.overview.zouchiku) : Ref(d.overview.zouchikuYobi[k - 1]);
}

using F = SettingFormat;
using R = SettingRule;

} // namespace

// One field of the given format and width filling d.<var>; k is the repeat index.
#define FIELD(fmt, width, var)                                                                                         \
    SettingField {                                                                                                     \
        fmt, width,                                                                                                    \
            [](FileState& d, int k) {                                                                                  \
                (void)k;                                                                                               \
                return Ref(d.var);                                                                                     \
            },                                                                                                         \
            #var                                                                                                       \
    }
// A one-byte field that names no variable: null getter and empty name. Its byte still counts in
// the row's width, so N6 is 5 + 1 = 6 bytes and K17 is 16 + 1 = 17.
#define NUL                                                                                                            \
    SettingField {                                                                                                     \
        F::Nul, 1, nullptr, ""                                                                                         \
    }
// Each shorthand's number is the bytes it takes in the file, NUL included. I5 is a bare 5-byte int
// for rows that pack several ints before one closing NUL, as row 2 does with eight I5 and one NUL,
// 41 bytes. N6, K17, F6 and R8 add the NUL to fields of 5, 16, 5 and 7 bytes. W(n) is a text of n
// bytes with no separate NUL.
#define I5(var) FIELD(F::Int, 5, var)
#define N6(var) I5(var), NUL
#define K17(var) FIELD(F::Kilo, 16, var), NUL
#define F6(var) FIELD(F::Real0, 5, var), NUL
#define R8(var) FIELD(F::Real3, 7, var), NUL
#define W(n, var) FIELD(F::Text, n, var)
// A field with no getter. Its name only lists the record tables and members that the format stands
// for, and the width is the one given to the format.
#define PER(fmt, width, name)                                                                                          \
    SettingField {                                                                                                     \
        fmt, width, nullptr, name                                                                                      \
    }

// Repeats over plans and floors use k = p × 3 + f.
#define PF [k / 3][k % 3]

// Each row is {row number, repeat count, rule, fields}, and a field's getter receives the repeat
// index k. With PF, row 69's 9 repeats walk kaidaka by plan and floor: k = 5 gives [1][2]. Row 70
// splits k by 5 instead, so k = 7 gives tanijuuryouKubun[1][2]. Row 71 offsets k, so k = 0..4 fill
// yukaShiyouMei[17..21] and hiuchiMei[10..14]. Row 142's 13 repeats match the 13 entries of the
// reset's sonzaiTensuu defaults. Up to row 113, the text widths used are 162, 66, 130 and 22, and
// row 71 uses 66: these are the widths that the previous format's OldTextWidth maps to 81, 17, 33
// and 11, or to 32 for row 71. Rows 94 to 99 are the unit-weight rows that the previous format
// writes without NULs. A text width outside those cases would be halved by that reader's default.
const SettingRow SETTINGS_ROWS[SETTINGS_ROW_COUNT] = {
    {1, 1, R::None, {SettingField{F::Marker, 8, nullptr, "[kihon]"}}},
    {2,
     1,
     R::ShindanHouSubZero,
     {I5(editor.curPlan), I5(overview.shindanHouSub), I5(overview.shindanHou), I5(overview.hitsuyouHou),
      I5(overview.banHou), I5(overview.houhou), I5(overview.qeHou), I5(overview.yobiSettei), NUL}},
    {3, 1, R::None, {W(162, overview.shozaichi)}},
    {4, 1, R::None, {W(162, overview.shinseisha)}},
    {5, 1, R::None, {W(66, overview.shinseishaTel)}},
    {6, 1, R::None, {W(162, overview.yobiText1)}},
    {7, 1, R::None, {W(162, overview.yobiText2)}},
    {8, 1, R::None, {W(66, overview.yobiText3)}},
    {9, 1, R::None, {W(162, overview.yobiText4)}},
    {10, 1, R::None, {W(162, overview.yobiText5)}},
    {11, 1, R::None, {N6(overview.yobiInt4)}},
    {12, 1, R::None, {N6(overview.yobiInt1)}},
    {13, 1, R::None, {W(130, overview.yobiText6)}},
    {14, 1, R::None, {N6(overview.yobiInt2)}},
    {15, 1, R::None, {N6(overview.yobiInt3)}},
    {16, 4, R::None, {W(22, overview.yobiNen[k])}},
    {17, 4, R::None, {W(22, overview.yobiText7[k])}},
    {18, 4, R::None, {W(22, overview.yobiText8[k])}},
    {19, 4, R::None, {N6(overview.yobiInt5[k])}},
    // Only the first entry of 増築 is used; the other three are reserved.
    {20, 4, R::None, {SettingField{F::Int, 5, ZouchikuEntry, "overview.zouchiku"}, NUL}},
    {21, 1, R::None, {N6(overview.kongouKouzou)}},
    {22, 1, R::None, {K17(overview.snowDepth)}},
    {23, 1, R::None, {K17(overview.z)}},
    {24, 3, R::KaisuuClamp, {N6(model.kaisuu[k])}},
    {25, 3, R::None, {N6(model.yobiPlan[k])}},
    {26, 3, R::None, {N6(model.juuryouKubun[k])}},
    {27, 3, R::None, {N6(model.juuryouKubunSeimitsu[k])}},
    {28, 3, R::None, {K17(model.kenchikuMenseki[k])}},
    {29, 3, R::None, {K17(model.yukaMenseki1[k])}},
    {30, 3, R::None, {K17(model.yukaMenseki2[k])}},
    {31, 3, R::None, {K17(model.yukaMenseki3[k])}},
    {32, 3, R::None, {K17(model.nobeMenseki[k])}},
    {33, 1, R::JibanPacked, {N6(overview.jiban)}},
    {34, 1, R::None, {N6(overview.kisoKeishiki)}},
    {35, 1, R::None, {N6(overview.kiretsu)}},
    {36, 1, R::None, {N6(overview.ashigatame)}},
    {37, 1, R::None, {W(162, overview.kisoMemo)}},
    {38, 1, R::None, {W(162, overview.hibiKasho)}},
    {39, 1, R::None, {I5(overview.yobiInt6), I5(overview.yobiInt7), I5(overview.yobiInt8), NUL}},
    {40, 1, R::None, {W(162, overview.yobiText9)}},
    {41, 1, R::None, {N6(overview.kisoKobetsu)}},
    {42,
     1,
     R::None,
     {I5(overview.yukaZai), I5(overview.yukaZaiKeep), I5(overview.fukinuke), I5(overview.yukaShiyouKobetsu), NUL}},
    {43, 1, R::None, {W(162, overview.yaneShiage1)}},
    {44, 1, R::None, {N6(overview.yaneRekka)}},
    {45, 1, R::None, {W(162, overview.yaneRekkaBasho)}},
    {46, 1, R::None, {W(162, overview.yaneRekkaJoukyou)}},
    {47, 1, R::None, {I5(overview.toiRekka), I5(overview.tatedoiRekka), NUL}},
    {48, 1, R::None, {W(162, overview.gaihekiShitaji1)}},
    {49, 1, R::None, {W(162, overview.gaihekiShiage1)}},
    {50, 1, R::None, {N6(overview.gaihekiRekka)}},
    {51, 1, R::None, {W(162, overview.gaihekiRekkaBasho)}},
    {52, 1, R::None, {W(162, overview.gaihekiRekkaJoukyou)}},
    {53, 1, R::None, {N6(overview.roshutsu)}},
    {54, 1, R::None, {N6(overview.barukoni)}},
    {55, 1, R::None, {W(162, overview.yobiText10)}},
    {56, 1, R::None, {N6(overview.barukoniRekka)}},
    {57, 1, R::None, {N6(overview.yobiInt9)}},
    {58, 1, R::None, {N6(overview.barukoniHaisui)}},
    {59, 1, R::None, {W(162, overview.yobiText12)}},
    {60, 1, R::None, {W(162, overview.yobiText11)}},
    {61, 1, R::None, {N6(overview.naihekiRekka)}},
    {62, 1, R::None, {W(162, overview.naihekiRekkaBasho)}},
    {63, 1, R::None, {N6(overview.yokushitsu)}},
    {64, 1, R::None, {W(162, overview.yobiText13)}},
    {65, 1, R::None, {N6(overview.yokushitsuRekka)}},
    {66, 1, R::None, {I5(overview.yokushitsuFumei1), I5(overview.yokushitsuFumei2), NUL}},
    {67, 1, R::None, {I5(overview.yukamenRekka), I5(overview.roukaRekka), NUL}},
    {68, 1, R::None, {N6(overview.yobiInt10)}},
    {69, 9, R::None, {K17(model.kaidaka PF)}},
    {70, 15, R::None, {N6(model.tanijuuryouKubun[k / 5][k % 5])}},
    // The user rows その他１..５ of the 床仕様 and 火打 tables.
    {71,
     5,
     R::None,
     {W(66, model.yukaShiyouMei[17 + k]), K17(model.yukaShiyouBairitsu[17 + k]), W(66, model.hiuchiMei[10 + k]),
      K17(model.hiuchiBairitsu[10 + k])}},
    {72, 1, R::None, {N6(overview.kaishuRekkaMode)}},
    {73, 1, R::None, {N6(overview.sujikaiHoukou)}},
    {74, 1, R::None, {N6(overview.nanameKabe)}},
    {75, 1, R::SetsugouRefineOne, {N6(overview.setsugouRefine)}},
    {76, 1, R::None, {N6(overview.juushinMode)}},
    {77, 1, R::None, {N6(overview.yobiSettei4)}},
    {78, 1, R::None, {N6(overview.hikinukiKeisan)}},
    {79, 1, R::None, {N6(overview.kabeBairitsuMode)}},
    {80, 1, R::None, {N6(overview.tairyokuNashiHenshin)}},
    {81, 1, R::None, {N6(overview.desumiAsTop)}},
    {82, 1, R::None, {N6(editor.dispHashiraNchi)}},
    {83, 1, R::None, {N6(editor.dispKabeYouso)}},
    {84, 1, R::None, {N6(editor.dispKabeTairyoku)}},
    {85, 1, R::None, {N6(editor.dispKaishu)}},
    {86, 1, R::None, {N6(editor.dispTakaiKabe)}},
    {87, 1, R::None, {N6(editor.dispKabeTeigen)}},
    {88, 1, R::None, {N6(editor.dispOukazai)}},
    {89, 1, R::None, {N6(editor.dispKaishuChuui)}},
    {90, 1, R::None, {N6(editor.dispSnow)}},
    {91, 1, R::None, {PER(F::WallWeights, 13, "kabe omosa, omosaValue")}},
    {92, 1, R::None, {PER(F::RectWeights, 20, "yukaRect omosa, omosaValue, koubai")}},
    {93, 1, R::None, {PER(F::TriWeights, 20, "yukaTri omosa, omosaValue, koubai")}},
    {94, 3, R::ZeroKeeps, {F6(model.yukaUnitWeight[0][k])}},
    {95, 3, R::ZeroKeeps, {F6(model.yukaUnitWeight[1][k])}},
    {96, 3, R::ZeroKeeps, {F6(model.yukaUnitWeight[2][k])}},
    {97, 3, R::ZeroKeeps, {F6(model.yukaUnitWeight[3][k])}},
    {98, 3, R::ZeroKeeps, {F6(model.gaihekiUnitWeight[k])}},
    {99, 3, R::ZeroKeeps, {F6(model.naihekiUnitWeight[k])}},
    {100, 1, R::None, {PER(F::RectTsuika, 8, "yukaRect tsuika")}},
    {101, 1, R::None, {PER(F::TriTsuika, 8, "yukaTri tsuika")}},
    {102, 1, R::None, {I5(overview.teiHyouji), I5(overview.youtoJiyuu), NUL}},
    {103, 1, R::None, {W(162, overview.youtoJiyuuText)}},
    {104, 1, R::None, {N6(overview.yobiSettei2)}},
    {105, 1, R::None, {N6(overview.kaberyouMensekiMode)}},
    {106,
     9,
     R::None,
     {K17(overview.kaberyouMensekiInput PF), K17(overview.regionKaberyouMensekiInput[0] PF),
      K17(overview.regionKaberyouMensekiInput[1] PF), K17(overview.regionKaberyouMensekiInput[2] PF),
      K17(overview.regionKaberyouMensekiInput[3] PF)}},
    {107, 1, R::None, {N6(overview.yobiSettei3)}},
    {108, 1, R::None, {N6(overview.rekkaPercent)}},
    {109, 1, R::YousoNashiZeroZero, {N6(overview.yousoNashiZero)}},
    {110, 1, R::None, {N6(overview.reductionBlend)}},
    {111, 1, R::None, {N6(overview.tanpekiJogai)}},
    {112, 1, R::None, {N6(model.toorishinNumbering)}},
    {113, 1, R::None, {N6(overview.hashiraCombineMode)}},
    {114, 1, R::None, {W(34, overview.shindanBangou)}},
    {115, 1, R::None, {W(66, overview.chousainNo)}},
    {116, 1, R::None, {W(258, overview.shindanshiAddr)}},
    {117, 1, R::None, {W(258, overview.shindanshiMei)}},
    {118, 1, R::None, {W(34, overview.shindanshiTel)}},
    {119, 1, R::None, {W(34, overview.shindanshiFax)}},
    {120, 1, R::None, {W(66, overview.shindanshiNo)}},
    {121, 1, R::None, {W(258, overview.chousaHouhou)}},
    {122, 1, R::None, {W(22, overview.chousaNen)}},
    {123, 1, R::None, {W(22, overview.chousaTsuki)}},
    {124, 1, R::None, {W(22, overview.chousaHi)}},
    {125, 1, R::None, {N6(overview.yobiInt11)}},
    {126, 3, R::None, {N6(overview.zouchikuMenseki[k])}},
    {127, 3, R::None, {N6(overview.kongouKouzouTaishou[k])}},
    {128, 1, R::None, {N6(overview.youto)}},
    {129, 1, R::None, {N6(overview.zumenKouko)}},
    {130, 1, R::None, {K17(overview.yobiReal)}},
    {131, 1, R::None, {N6(overview.zumenShougou)}},
    {132, 1, R::None, {W(258, overview.jibanJoukyou)}},
    {133, 1, R::None, {N6(overview.chikei)}},
    {134, 1, R::None, {W(258, overview.chikeiJoukyou)}},
    {135,
     1,
     R::None,
     {I5(overview.chikeiTaisaku[0]), I5(overview.chikeiTaisaku[1]), I5(overview.chikeiTaisaku[2]), NUL}},
    {136, 1, R::None, {N6(overview.yobiInt12)}},
    {137, 1, R::None, {W(258, overview.yobiText12)}},
    {138, 1, R::None, {W(258, overview.yobiText11)}},
    {139, 1, R::None, {N6(overview.dodai)}},
    {140,
     1,
     R::None,
     {I5(overview.setsugouShurui[0]), I5(overview.setsugouShurui[1]), I5(overview.setsugouShurui[2]), NUL}},
    {141,
     1,
     R::None,
     {I5(overview.kanamonoChuutou), I5(overview.yobiInt13), I5(overview.kanamonoOukazai), I5(overview.kanamonoSujikai),
      NUL}},
    {142, 13, R::None, {I5(overview.sonzaiTensuu[k]), I5(overview.rekkaTensuu[k]), NUL}},
    {143, 1, R::None, {N6(overview.sujikaiMokushi)}},
    {144, 1, R::None, {N6(overview.sujikaiKeisan)}},
    {145, 1, R::None, {W(514, overview.sujikaiSoutei)}},
    {146, 1, R::None, {N6(overview.shindanKubun)}},
    {147, 1, R::None, {N6(overview.fukusuu)}},
    {148, 1, R::None, {W(12, overview.toumei)}},
    {149, 1, R::None, {N6(overview.fukusuu)}},
    {150, 1, R::None, {N6(overview.kosu)}},
    {151, 1, R::None, {W(34, overview.youtoMei)}},
    {152, 5, R::None, {N6(overview.kenchikuNengou[k])}},
    {153, 5, R::None, {W(22, overview.kenchikuNen[k])}},
    {154, 5, R::None, {N6(overview.kenchikuNendai[k])}},
    {155, 5, R::None, {W(22, overview.kenchikuTsuki[k])}},
    {156, 5, R::None, {N6(overview.kakuninNengou[k])}},
    {157, 5, R::None, {W(22, overview.kakuninNen[k])}},
    {158, 5, R::None, {W(22, overview.kakuninTsuki[k])}},
    {159, 5, R::None, {W(258, overview.kakuninBangou[k])}},
    {160, 5, R::None, {N6(overview.kakuninFumei[k])}},
    {161, 5, R::None, {N6(overview.kensaZumi[k])}},
    {162, 1, R::None, {N6(overview.chousaKasho)}},
    {163, 1, R::None, {W(258, overview.chousaFukaBasho)}},
    {164, 1, R::None, {N6(overview.yukashitaMokushi)}},
    {165, 1, R::None, {W(258, overview.yukashitaRiyuu)}},
    {166, 1, R::None, {N6(overview.tenjou1Mokushi)}},
    {167, 1, R::None, {W(258, overview.tenjou1Riyuu)}},
    {168, 1, R::None, {N6(overview.tenjou2Mokushi)}},
    {169, 1, R::None, {W(258, overview.tenjou2Riyuu)}},
    {170, 1, R::None, {N6(overview.kabeMokushi)}},
    {171, 1, R::None, {W(258, overview.kabeRiyuu)}},
    {172, 1, R::None, {N6(overview.jibanTaisaku[0])}},
    {173, 1, R::None, {N6(overview.jibanTaisaku[1])}},
    {174, 1, R::None, {N6(overview.jibanTaisaku[2])}},
    {175, 1, R::None, {W(258, overview.rcKonkyo)}},
    {176, 1, R::None, {N6(overview.kisoShu)}},
    {177, 1, R::None, {W(258, overview.yaneShiage2)}},
    {178, 1, R::None, {N6(overview.gaihekiFumei1)}},
    {179, 1, R::None, {W(258, overview.gaihekiShitaji2)}},
    {180, 1, R::None, {W(258, overview.gaihekiShiage2)}},
    {181, 1, R::None, {N6(overview.gaihekiFumei2)}},
    {182, 1, R::None, {W(258, overview.barukoniKeitai)}},
    {183, 1, R::None, {W(258, overview.sotoroukaKeitai)}},
    {184,
     5,
     R::None,
     {W(258, overview.naiheki[k].shitaji), W(258, overview.naiheki[k].shiage), N6(overview.naiheki[k].fumei)}},
    {185, 1, R::None, {W(258, overview.yokushitsuShitaji1)}},
    {186, 1, R::None, {W(258, overview.yokushitsuShiage1)}},
    {187, 1, R::None, {W(258, overview.yokushitsuShitaji2)}},
    {188, 1, R::None, {W(258, overview.yokushitsuShiage2)}},
    {189, 1, R::None, {N6(overview.tsuchiSujiChousa)}},
    {190, 1, R::None, {N6(overview.sujikaiZumenUmu)}},
    {191, 1, R::None, {N6(overview.sujikaiZumenShinrai)}},
    {192, 1, R::None, {N6(overview.sujikaiSecchi)}},
    {193, 1, R::None, {N6(overview.juuryouEikyou)}},
    {194, 1, R::None, {W(258, overview.juuryouEikyouNaiyou)}},
    {195, 1, R::None, {N6(overview.koyaura)}},
    {196, 4, R::None, {N6(overview.koyauraJouken[k])}},
    {197, 1, R::None, {W(2050, overview.shindanshiMemo)}},
    {198, 1, R::None, {W(1026, overview.shokenJiban)}},
    {199, 1, R::None, {W(1026, overview.shokenChikei)}},
    {200, 1, R::None, {W(1026, overview.shokenKiso)}},
    {201, 1, R::None, {W(1026, overview.shokenTsuyosa)}},
    {202, 1, R::None, {W(1026, overview.shokenHaichi)}},
    {203, 1, R::None, {W(2050, overview.shokenRekka)}},
    {204, 1, R::None, {W(2050, overview.shokenSonota)}},
    {205, 1, R::None, {N6(overview.tatemonoKeitai)}},
    {206, 3, R::BlankKeeps, {W(162, overview.sonotaMidashi[k]), W(1026, overview.sonotaHonbun[k])}},
    {207, 1, R::None, {W(258, overview.shindanshiFax)}},
};

// Sums the bytes that the settings rows take whatever the house holds. For each row it adds the
// widths of its fields up to the first End, leaves out the per-record formats and multiplies by
// the repeat count. Examples: row 2 gives 8 × 5 + 1 = 41 once. Row 69 gives 17 × 9 = 153. Row 71
// gives (66 + 17 + 66 + 17) × 5 = 830. Row 106 gives 5 × 17 × 9 = 765.
int FixedSettingsBytes() {
    // An int is enough for the total: every width and repeat count in the table is small and fixed
    // at compile time.
    int bytes = 0;
    for (const SettingRow& row : SETTINGS_ROWS) {
        // Bytes of one pass over the row's fields, that is, one value of k.
        int once = 0;
        for (const SettingField& f : row.fields) {
            // Fields after the first End are not counted, even if a row's list holds more.
            if (f.format == SettingFormat::End)
                break;
            // The enumerator order of SettingFormat is what decides this. Every format from
            // WallWeights onwards is treated as per-record, its size depending on the records in
            // the house, so it is left out of the fixed total. A new fixed-width format declared
            // after WallWeights would drop out of the sum.
            bool perRecord = f.format >= SettingFormat::WallWeights;
            if (!perRecord)
                once += f.width;
        }
        // A row's fields repeat whole for each k, so a row of 17 bytes repeated 3 times, like row
        // 28, adds 51.
        bytes += once * row.repeat;
    }
    // Rows written twice, such as the two shindanshiFax rows, are counted at both places, since
    // both take bytes in the file.
    return bytes;
}
