// The weight methods' blocks of the required-strength summary.
#include "reports/pages/DrawKeisan2Shear.h"

#include "engine/RequiredStrengthTable.h"
#include "engine/SeismicShear.h"
#include "state/Document.h"
#include "reports/ReportFormat.h"
#include "reports/pages/DrawKeisan2Sheet.h"

namespace {

// These are indexed only through JuuryouKubunName and KaisuuName, which check the range first.
constexpr std::u16string_view JUURYOU_KUBUN_NAMES[3] = {u"軽い", u"重い", u"非常に重い"};
constexpr std::u16string_view KAISUU_NAMES[3] = {u"平屋建", u"２階建", u"３階建"};

// Snow load per unit of the snow setting, kN/㎡: the engine's own factor; a metre of snow is 0.26 of the setting,
// so the load is 1.3 kN/㎡ a metre.
constexpr double SNOW_LOAD_PER_M = 5.0;
// For example, a setting of 0.52 prints 0.52 / 0.26 = 2.00 m and a load of 0.52 × 5 = 2.60 kN/㎡,
// which equals 2.00 × 1.3.
constexpr double SNOW_SETTING_PER_M = 0.26;

// A weight class outside 0..2 gives a unit weight of 0. The caller chooses both the part and the
// column of TANI_JUURYOU.
double Unit(const Model& m, int plan, int part, int column) {
    const int cls = m.tanijuuryouKubun[plan][part];
    return cls >= 0 && cls < 3 ? TANI_JUURYOU[cls][column] : 0.0;
}

void ClassLine(Keisan2Sheet& s) {
    const Model& m = s.doc.model;
    s.Line(6.0, Fmt(u"　　　　　　　　　　建物の重さ区分  %-10s　　　建物階数　%-8s",
                    {JuuryouKubunName(m.juuryouKubun[s.plan]), KaisuuName(m.kaisuu[s.plan])}));
}

// The snow depth in metres that the setting stands for (every 0.26 of it a metre, as the cover prints it) times
// 1.3 kN/㎡ a metre: the load the engine adds, which the roof rows below carry.
void SnowLine(Keisan2Sheet& s) {
    const double setting = s.doc.overview.snowDepth;
    s.Line(6.0, Fmt(u"（積雪深さによる加算）　 %5.2f ｍ × 1.3 ＝%5.2f kＮ／㎡",
                    {setting / SNOW_SETTING_PER_M, setting * SNOW_LOAD_PER_M}));
}

// The simple weight table: roofs, walls (half of each storey to the storey above and below) and floors.
void SimpleWeights(Keisan2Sheet& s, bool snowPass, int storeys) {
    // The roof uses part 0 at column 0, the wall sums parts 1 and 2 at columns 1 and 2, and the
    // floor sums parts 3 and 4 at columns 3 and 4. Snow is added only to the roof rows of the snow
    // pass, which also switches the areas to their snow sums.
    const Model& m = s.doc.model;
    const StrengthResults& r = s.doc.strength;
    const int p = s.plan;
    const double roof = Unit(m, p, 0, 0), wall = Unit(m, p, 1, 1) + Unit(m, p, 2, 2);
    const double floor = Unit(m, p, 3, 3) + Unit(m, p, 4, 4), snow = s.doc.overview.snowDepth * SNOW_LOAD_PER_M;
    s.Line(6.0, u"〈各部の重量〉");
    ClassLine(s);
    if (snowPass)
        SnowLine(s);
    s.Line(6.0, u"屋根重量");
    if (!snowPass) {
        s.Line(6.0, u"　　　屋根重量　    面積  　　   重量");
        s.Line(6.0, u"階  　 kＮ／㎡　     ㎡  　　　   kＮ");
        for (int f = storeys - 1; f >= 0; --f)
            s.Line(6.0, Fmt(u"%2i  %8.3f　×%8.3f  ＝　%8.3f",
                            {f + 1, roof, r.roofAreaSum[p][f], roof * r.roofAreaSum[p][f]}));
    } else {
        s.Line(6.0, u"　　　屋根重量　  積雪荷重 　　   面積 　    積雪時重量");
        s.Line(6.0, u"階  　 kＮ／㎡　   kＮ／㎡　　　   ㎡  　　　 　 kＮ");
        for (int f = storeys - 1; f >= 0; --f)
            s.Line(6.0, Fmt(u"%2i (%8.3f　＋%8.3f )　×　%8.3f　＝ %8.3f",
                            {f + 1, roof, snow, r.roofAreaSumSnow[p][f], (roof + snow) * r.roofAreaSumSnow[p][f]}));
    }
    const auto& wallArea = snowPass ? r.wallAreaSumSnow : r.wallAreaSum;
    s.Line(6.0, u"壁重量");
    s.Line(6.0, u"　　　     壁重量 　      形状割増　　    面積    　　       重量");
    s.Line(6.0, u"階  　     kＮ／㎡    　  　　　　　　     ㎡　    　　       kＮ");
    // Each line prints half of one storey's wall weight. The label names the storey the half
    // belongs to, and f picks the data.
    const auto half = [&](const char16_t* format, int label, int f) {
        s.Line(6.0, Fmt(format, {label, wall, r.shapeFactor[p][f], wallArea[p][f],
                                 wall * wallArea[p][f] * r.shapeFactor[p][f] / 2}));
    };
    // For two storeys this prints 2階上部 from index 1, then 2階下部 from index 1, then 1階上部 from index
    // 0.
    for (int f = storeys - 1; f >= 0; --f) {
        if (f < storeys - 1)
            half(u"%2i階下部   %8.3f  × %8.3f  　×%8.3f　／２　＝　%8.3f", f + 2, f + 1);
        half(u"%2i階上部   %8.3f  × %8.3f  　×%8.3f　／２　＝　%8.3f", f + 1, f);
    }
    const auto& floorArea = snowPass ? r.floorAreaSumSnow : r.floorAreaSum;
    s.Line(6.0, u"床･積載重量");
    s.Line(6.0, u"　　　床･積載重量  面積　　   重量");
    s.Line(6.0, u"階  　 kＮ／㎡　    ㎡　　　   kＮ");
    // There is one floor row per storey above the first, and the row labelled f + 2 reads index f.
    // For two storeys that is a single row, 2, from index 0.
    for (int f = storeys - 2; f >= 0; --f)
        s.Line(6.0, Fmt(u"%2i  %8.3f　×%8.3f＝　%8.3f", {f + 2, floor, floorArea[p][f], floor * floorArea[p][f]}));
}

// The load take-off: the storey totals of the floor sheets and the engine's storey weight.
void TakeOffWeights(Keisan2Sheet& s, bool snowPass, int storeys) {
    // The region, wall and gable totals come from the floor sheets' Keisan2Totals. The storey
    // weight is the engine's value divided by 1000 for the kN column.
    const StrengthResults& r = s.doc.strength;
    const Keisan2Totals& t = s.totals;
    const int p = s.plan;
    if (snowPass)
        SnowLine(s);
    s.Line(6.0, u"各階重量");
    s.Line(6.0, u"　　　屋根床等　     壁  　　        矢切等　　　階重量");
    s.Line(6.0, u"階  　 kＮ　　　     kＮ  　　　       kＮ  　　　 kＮ");
    for (int f = storeys - 1; f >= 0; --f) {
        const double region = snowPass ? t.regionWeightTotalSnow[f] : t.regionWeightTotal[f];
        const double storey = (snowPass ? r.storeyWeightSnow[p][f] : r.storeyWeight[p][f]) / 1000.0;
        s.Line(6.0, Fmt(u"%2i  %8.3f　%8.3f÷2(上部)  　%8.3f  　%8.3f",
                        {f + 1, region, t.wallWeightTotal[f], t.gableWeightTotal[f], storey}));
        // The first storey shows only its upper wall half. Every storey above it also shows the
        // lower half.
        if (f > 0)
            s.Line(6.0, Fmt(u"            　%8.3f÷2(下部)", {t.wallWeightTotal[f]}));
    }
}

// Rt, Ai and Qr: the shear chain the engine ran on the weights.
void ShearBlocks(Keisan2Sheet& s, bool snowPass, int storeys) {
    const Overview& o = s.doc.overview;
    const StrengthResults& r = s.doc.strength;
    const int p = s.plan;
    // A soil index outside 0..1 prints a β of 0.
    const double nanjaku = o.jibanNanjaku >= 0 && o.jibanNanjaku < 2 ? NANJAKU_KEISU[o.jibanNanjaku] : 0.0;
    s.Line(6.0, u"振動特性係数 Rt");
    s.Line(6.0, Fmt(u"　　　　　　　　　　Tc＝  %8.3f　　　建物の固有周期 T＝0.03 × 建物高さ %8.3f ＝ %8.3f",
                    {r.tc, snowPass ? r.buildingHeightSnow[p] : r.buildingHeight[p], r.periodT[p]}));
    const auto& sumW = snowPass ? r.sumWSnow : r.sumW;
    const auto& ai = snowPass ? r.aiSnow : r.ai;
    const auto& alpha = snowPass ? r.alphaSnow : r.alpha;
    s.Line(6.0, u"層せん断力分布係数 Ai");
    s.Line(6.0, u"　　　支持重量  重量比　 固有周期");
    s.Line(6.0, u"階  　 kＮ　    　αi　　   T　　　   Ai");
    for (int f = storeys - 1; f >= 0; --f)
        s.Line(6.0, Fmt(u"%2i  %8.3f　%8.3f　%8.3f　%8.3f",
                        {f + 1, sumW[p][f], alpha[p][f], snowPass ? r.periodTSnow[p] : r.periodT[p], ai[p][f]}));
    s.Line(6.0, u"必要耐力Qr");
    s.Line(6.0, u"　　　支持     地域　　　 振動　　　層せん断力　標準せん断力係数　 地盤　    必要");
    s.Line(4.0, u"　　　重量     地震係数　 特性係数　分布係数　　　×調整係数　　　 割増　    耐力");
    s.Line(6.0, u"階  　 kＮ　      Ｚ　　　   Ｒt　　　Ａi　　　　　 Ｃ0×0.2 　　　 β　　   Ｑr");
    // The C0 × adjustment column always prints 0.2. Qr is taken from the engine, not recomputed
    // from the printed factors.
    for (int f = storeys - 1; f >= 0; --f)
        s.Line(6.0, Fmt(u"%2i  %8.3f　%8.3f　%8.3f　%8.3f　    　%8.3f　　 %8.3f　 %8.3f",
                        {f + 1, sumW[p][f], o.z, snowPass ? r.rtSnow[p] : r.rt[p], ai[p][f], 0.2, nanjaku,
                         (snowPass ? r.qrSnow : r.qr)[p][f]}));
}

} // namespace

// An index outside 0..2 gives an empty name.
std::u16string_view JuuryouKubunName(int juuryouKubun) {
    return juuryouKubun >= 0 && juuryouKubun < 3 ? JUURYOU_KUBUN_NAMES[juuryouKubun] : std::u16string_view{};
}

std::u16string_view KaisuuName(int kaisuu) {
    return kaisuu >= 0 && kaisuu < 3 ? KAISUU_NAMES[kaisuu] : std::u16string_view{};
}

// hitsuyouHou 1 prints the simple unit-weight table and every other method the take-off. The Rt,
// Ai and Qr blocks always follow, so the weight block must be printed first.
void Keisan2WeightSummary(Keisan2Sheet& s, bool snowPass, int storeys) {
    if (s.doc.overview.hitsuyouHou == 1)
        SimpleWeights(s, snowPass, storeys);
    else
        TakeOffWeights(s, snowPass, storeys);
    ShearBlocks(s, snowPass, storeys);
}
