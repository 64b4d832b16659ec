// The required-strength summary sheet: factor lines, unit required strength, whole building and strips.
#include "reports/pages/DrawKeisan2Summary.h"

#include <algorithm>

#include "engine/RequiredStrengthTable.h"
#include "state/Document.h"
#include "reports/ReportFormat.h"
#include "reports/pages/DrawKeisan2Shear.h"
#include "reports/pages/DrawKeisan2Sheet.h"

namespace {

// Reads entry i of a factor table; an index outside the table reads 0, so a stored class past the
// table prints and multiplies as 0.0.
template <std::size_t N> double Pick(const double (&table)[N], int i) {
    return i >= 0 && i < int(N) ? table[i] : 0.0;
}

// A base value of the table by row and weight class; a class outside the table reads 0.
template <std::size_t R> double Base(const double (&table)[R][3], int row, int cls) {
    return row >= 0 && row < int(R) && cls >= 0 && cls < 3 ? table[row][cls] : 0.0;
}

// The plan prefix comes first; only when a snow depth is set does the title name the pass, so a
// building without snow gets one plain title.
void Title(Keisan2Sheet& s, bool snowPass) {
    std::u16string title = Fmt(u"%s必要耐力", {PLAN_PREFIXES[s.plan]});
    if (s.doc.overview.snowDepth != 0.0)
        title += snowPass ? u"　積雪時" : u"　雪なし時";
    s.Title(title);
}

// The soft-ground, shape, snow, mixed-structure and zone lines.
void FactorLines(Keisan2Sheet& s, bool snowPass) {
    const Overview& o = s.doc.overview;
    const StrengthResults& r = s.doc.strength;
    const int p = s.plan, method = o.hitsuyouHou;
    s.Line(6.0, Fmt(u"（軟弱地盤割り増し係数） %4.1f 倍", {Pick(NANJAKU_KEISU, o.jibanNanjaku)}));
    // The shape line appears only when kaisuu is 1, which is two storeys because Keisan2Summary
    // counts kaisuu + 1. Method 2 shows the second storey's short side and methods 1 and 3 the
    // first storey's, each with the first storey's shape factor. Any other method leaves the 6 mm
    // empty.
    if (s.doc.model.kaisuu[p] == 1) {
        const std::u16string_view missing = u"    （検討階の最大矩形未入力）";
        if (method == 2) {
            std::u16string line = Fmt(u"（形状割り増し係数）　　　２階短辺長さ＝%7.3f 　１階形状係数＝%6.2f",
                                      {r.shortSide[p][1], r.shapeFactor[p][0]});
            // A maxRectGiven flag of 0 means the checked storey's maximum rectangle was not
            // entered, so the line carries the missing-input note.
            s.Line(6.0, r.maxRectGiven[p][1] == 0 ? line + std::u16string(missing) : line);
        } else if (method == 1 || method == 3) {
            std::u16string line = Fmt(u"（形状割り増し係数）　　　１階短辺長さ＝%7.3f 　１階形状係数＝%6.2f",
                                      {r.shortSide[p][0], r.shapeFactor[p][0]});
            s.Line(6.0, r.maxRectGiven[p][0] == 0 ? line + std::u16string(missing) : line);
        } else {
            s.Advance(6.0);
        }
    }
    // The snow-depth addition is printed only on the snow pass of methods 2 and 3.
    if ((method == 2 || method == 3) && snowPass)
        s.Line(6.0, Fmt(u"（積雪深さによる加算）　 %5.2fＺ", {o.snowDepth}));
    s.Line(6.0, Fmt(u"（混構造割り増し）　　　 %4.1f 倍", {Pick(KONGOU_KEISU, o.kongouKouzou)}));
    s.Line(6.0, Fmt(u"（地域係数Ｚ）　　　 Ｚ＝%4.1f 倍", {o.z}));
}

// Rf and the Kfl factors of the floor-area method; 非常に重い buildings take their own coefficients.
void KflLines(Keisan2Sheet& s, bool snowPass, int storeys) {
    const StrengthResults& r = s.doc.strength;
    const int p = s.plan;
    // The snow pass reads the snow twins. In kfl, entry 7 is Rf1 and 8 is Rf2, entries 1 and 2 are
    // QKfl1 and QKfl2, and entries 3 to 6 are QKfl3 to QKfl6.
    const auto& area = snowPass ? r.calcFloorAreaSnow : r.calcFloorArea;
    const double* kfl = snowPass ? r.kflSnow : r.kfl;
    const bool heavy = s.doc.model.juuryouKubun[p] == 2;
    // Two storeys print Rf1, QKfl2 and QKfl1 and stop; any other storey count takes the
    // three-storey lines below.
    if (storeys == 2) {
        s.Line(6.0, Fmt(u"　　　　　　　　　　Ｒf1   ＝ ２階床面積／１階床面積 ＝ %7.3f ／%7.3f ＝%7.3f",
                        {area[p][1], area[p][0], kfl[7]}));
        s.Line(6.0, Fmt(heavy ? u"　　　　　　　　　　QＫfl2 ＝1.06＋0.15／Ｒf1        ＝　%7.3f"
                              : u"　　　　　　　　　　QＫfl2 ＝1.3 ＋0.07／Ｒf1        ＝　%7.3f",
                        {kfl[2]}));
        s.Line(6.0, Fmt(heavy ? u"　　　　　　　　　　QＫfl1 ＝0.53＋0.47×Ｒf1        ＝　%7.3f"
                              : u"　　　　　　　　　　QＫfl1 ＝0.40＋0.60×Ｒf1        ＝　%7.3f",
                        {kfl[1]}));
        return;
    }
    s.Line(6.0, Fmt(u"　　　　　　　　　 Ｒf1 ＝ ２階床面積／１階床面積 ＝ %7.3f ／%7.3f ＝%7.3f",
                    {area[p][1], area[p][0], kfl[7]}));
    s.Line(6.0, Fmt(u"　　　　　　　　　 Ｒf2 ＝ ３階床面積／２階床面積 ＝ %7.3f ／%7.3f ＝%7.3f",
                    {area[p][2], area[p][1], kfl[8]}));
    static constexpr std::u16string_view HEAVY[4] = {
        u"　　　　　　　　　　QＫfl3 ＝(0.36＋0.64×Ｒf1)×(0.68＋0.32×Ｒf2)＝　%7.3f",
        u"　　　　　　　　　　QＫfl4 ＝0.53＋0.47×Ｒf2                      ＝　%7.3f",
        u"　　　　　　　　　　QＫfl5 ＝0.98＋0.10／Ｒf1+0.05／Ｒf2           ＝　%7.3f",
        u"　　　　　　　　　　QＫfl6 ＝1.04＋0.13／Ｒf1+0.24／Ｒf2           ＝　%7.3f"};
    static constexpr std::u16string_view USUAL[4] = {
        u"　　　　　　　　　　QＫfl3 ＝(0.25＋0.75×Ｒf1)×(0.65＋0.35×Ｒf2)＝　%7.3f",
        u"　　　　　　　　　　QＫfl4 ＝0.40＋0.60×Ｒf2                      ＝　%7.3f",
        u"　　　　　　　　　　QＫfl5 ＝1.03＋0.10／Ｒf1+0.08／Ｒf2           ＝　%7.3f",
        u"　　　　　　　　　　QＫfl6 ＝1.23＋0.10／Ｒf1+0.23／Ｒf2           ＝　%7.3f"};
    // Line i shows kfl[3 + i]; for example i = 0 prints kfl[3] as QKfl3 and i = 3 prints kfl[6] as
    // QKfl6.
    for (int i = 0; i < 4; ++i)
        s.Line(6.0, Fmt(heavy ? HEAVY[i] : USUAL[i], {kfl[3 + i]}));
}

// 〈単位面積あたりの必要耐力の算出〉 of the floor-area (2) and table (3) methods.
void UnitLines(Keisan2Sheet& s, bool snowPass) {
    const Model& m = s.doc.model;
    const StrengthResults& r = s.doc.strength;
    // kaisuu is the storey count less one (0, 1 or 2), and jk picks the base column of the tables;
    // any other kaisuu prints only the two heading lines.
    const int p = s.plan, method = s.doc.overview.hitsuyouHou, kaisuu = m.kaisuu[p], jk = m.juuryouKubun[p];
    const auto& unit = snowPass ? r.unitQrSnow : r.unitQr;
    s.Line(6.0, u"〈単位面積あたりの必要耐力の算出〉");
    s.Line(6.0, Fmt(u"　　　　　　　　　　建物の重さ区分  %-10s　　　建物階数　%-8s",
                    {JuuryouKubunName(jk), KaisuuName(kaisuu)}));
    // A single storey takes its base from row 0 of HITSUYOU_TAIRYOKU_HYOU whatever the method.
    if (kaisuu == 0) {
        s.Line(6.0, Fmt(u"床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f　　 ＝　%7.3f",
                        {Base(HITSUYOU_TAIRYOKU_HYOU, 0, jk), unit[p][0]}));
    } else if (kaisuu == 1) {
        // With two storeys, only method 2 shows the Kfl derivation and base × factor; otherwise
        // just the stored unit values are printed.
        if (method == 2) {
            KflLines(s, snowPass, 2);
            s.Line(6.0, Fmt(u"床面積当り必要耐力　２階(kＮ／㎡) ＝%4.2f×QＫfl2　　 ＝　%7.3f",
                            {Base(KFL_KIHON, 1, jk), unit[p][1]}));
            s.Line(6.0, Fmt(u"床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f×QＫfl1　　 ＝　%7.3f",
                            {Base(KFL_KIHON, 0, jk), unit[p][0]}));
        } else {
            s.Line(6.0, Fmt(u"床面積当り必要耐力　２階(kＮ／㎡) ＝%4.2f", {unit[p][1]}));
            s.Line(6.0, Fmt(u"床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f", {unit[p][0]}));
        }
    } else if (kaisuu == 2) {
        if (method == 2)
            KflLines(s, snowPass, 3);
        static constexpr std::u16string_view LINES[3] = {
            u"床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f×QＫfl3　　          ＝　%7.3f",
            u"床面積当り必要耐力　２階(kＮ／㎡) ＝%4.2f×QＫfl4×QＫfl5　　     ＝　%7.3f",
            u"床面積当り必要耐力　３階(kＮ／㎡) ＝%4.2f×QＫfl6　　          ＝　%7.3f"};
        // The top storey comes first, so f = 2 prints the 3階 line. Method 3 reads
        // HITSUYOU_TAIRYOKU_HYOU row 3 + f (rows 3 to 5) and any other method KFL_KIHON row 2 + f;
        // for example f = 0 under method 2 reads KFL_KIHON[2][jk].
        for (int f = 2; f >= 0; --f) {
            const double base = method == 3 ? Base(HITSUYOU_TAIRYOKU_HYOU, 3 + f, jk) : Base(KFL_KIHON, 2 + f, jk);
            s.Line(6.0, Fmt(LINES[f], {base, unit[p][f]}));
        }
    }
}

using HeadLines = std::u16string_view[3];

// 〈建物全体の必要耐力〉 and 〈領域毎の必要耐力〉: three heading lines by pass.
constexpr HeadLines WHOLE_HEAD = {
    u"　　 算出用　　床面積当たり　　　　　　　軟弱地盤　　　形状　　 　混構造",
    u"　　 床面積　　　必要耐力　　地域係数　　割増係数　　割増係数　　割増係数　　 必要耐力",
    u"階　 Ａ(㎡)　　　(kＮ／㎡)　　  Ｚ 　　　　 α 　　　　 β 　　　　 γ　　　 Ｑr(kＮ／㎡)"};
// The snow headings add the snow-load column before the required strength.
constexpr HeadLines WHOLE_HEAD_SNOW = {
    u"　　 算出用　　床面積当たり　　　　　　　軟弱地盤　　　形状　　 　混構造        積雪用　 　    積雪用",
    u"　　 床面積　　　必要耐力　　地域係数　　割増係数　　割増係数　　割増係数　　   荷重    　   必要耐力",
    u"階　 Ａ(㎡)　　　(kＮ／㎡)　　  Ｚ 　　　　 α 　　　　 β 　　　　 γ　　　   (kＮ／㎡)　   Ｑr(kＮ／㎡)"};
constexpr HeadLines STRIP_HEAD = {
    u"　　 　　　　　算出用　　床面積当たり　　　　　軟弱地盤　　形状　　 混構造",
    u"　　 　　　　　床面積　　必要耐力　　地域係数　割増係数　割増係数　割増係数　　必要耐力",
    u"階 方向 領域　 Ａ(㎡)　　　Ｑy　　　　　Ｚ 　　　 α 　　　 β 　　　 γ　　　Ｑr(kＮ／㎡)"};
constexpr HeadLines STRIP_HEAD_SNOW = {
    u"　　 　　　　　算出用　　床面積当たり　　　　　軟弱地盤　　形状　　 混構造        積雪用　 　    積雪用",
    u"　　 　　　　　床面積　　必要耐力　　地域係数　割増係数　割増係数　割増係数　　   荷重    　   必要耐力",
    u"階 方向 領域　 Ａ(㎡)　　　Ｑy　　　　　Ｚ 　　　 α 　　　 β 　　　 γ　　　   (kＮ／㎡)　   Ｑr(kＮ／㎡)"};

// The products of area, unit required strength and the factors, printed with their heading; the snow pass adds
// the snow depth column.
struct Products {
    // The two factors are looked up once by ProductsOf and shared by every row of a block.
    Keisan2Sheet& s;
    bool snowPass;
    double nanjaku, kongou;

    void Head(std::u16string_view title, const HeadLines& plain, const HeadLines& snow) {
        s.Line(6.0, title);
        // The pass chooses the heading set, so the heading always matches the column count Row
        // prints.
        for (std::u16string_view line : snowPass ? snow : plain)
            s.Line(6.0, line);
    }
    // One row after its leading columns: area × unit × Z × α × β × γ (+ snow) ＝ Qr.
    void Row(const std::u16string& lead, double area, double unit, double shape, double qr, bool narrow) {
        const Overview& o = s.doc.overview;
        // Strip rows pass narrow, which drops the full-width blank before the × after Z, α and β,
        // matching the tighter spacing of STRIP_HEAD.
        const std::u16string_view x = narrow ? u"×" : u"　×";
        // Z, α (soft ground), β (shape) and γ (mixed structure) follow in heading order. The Qr at
        // the end is the stored result, not a product of the printed figures.
        const std::u16string product = Fmt(u"%8.3f　×%8.3f", {area, unit}) +
                                       Fmt(u"%s%8.3f%s%8.3f%s%8.3f　×%8.3f", {x, o.z, x, nanjaku, x, shape, kongou});
        s.Line(6.0, lead + product +
                        (snowPass ? Fmt(u"　+　%8.3f Z   ＝  %8.3f", {o.snowDepth, qr}) : Fmt(u"　＝　%8.3f", {qr})));
    }
};

Products ProductsOf(Keisan2Sheet& s, bool snowPass) {
    const Overview& o = s.doc.overview;
    return {s, snowPass, Pick(NANJAKU_KEISU, o.jibanNanjaku), Pick(KONGOU_KEISU, o.kongouKouzou)};
}

// 〈建物全体の必要耐力〉: area × unit × the factors, top storey first.
void WholeBuilding(Keisan2Sheet& s, bool snowPass, int storeys) {
    const StrengthResults& r = s.doc.strength;
    const int p = s.plan;
    Products out = ProductsOf(s, snowPass);
    out.Head(u"〈建物全体の必要耐力〉", WHOLE_HEAD, WHOLE_HEAD_SNOW);
    // Runs from the top storey down; storeys is already clamped to 1..MAX_FLOORS by
    // Keisan2Summary.
    for (int f = storeys - 1; f >= 0; --f)
        out.Row(Fmt(u"%2i ", {f + 1}), (snowPass ? r.calcFloorAreaSnow : r.calcFloorArea)[p][f],
                (snowPass ? r.unitQrSnow : r.unitQr)[p][f], r.shapeFactor[p][f], (snowPass ? r.qrSnow : r.qr)[p][f],
                false);
}

// 〈領域毎の必要耐力〉 of the quarter method: strips a, b, イ, ロ of every storey, top storey first. The strips'
// unit value has no snow twin.
void Strips(Keisan2Sheet& s, bool snowPass, int storeys) {
    const StrengthResults& r = s.doc.strength;
    const int p = s.plan;
    static constexpr std::u16string_view SIDES[4] = {u"Ｘ　 ａ", u"Ｘ　 ｂ", u"Ｙ　 イ", u"Ｙ　 ロ"};
    Products out = ProductsOf(s, snowPass);
    out.Head(u"〈領域毎の必要耐力〉", STRIP_HEAD, STRIP_HEAD_SNOW);
    // Each storey gets four rows, X a, X b, Y イ and Y ロ, in the side order of the region arrays.
    // All four share the storey's shape factor, and only Qr switches with the pass.
    for (int f = storeys - 1; f >= 0; --f)
        for (int side = 0; side < 4; ++side)
            out.Row(Fmt(u"%2i  ", {f + 1}) + std::u16string(SIDES[side]), r.regionArea[side][p][f],
                    r.unitQrRegion[side][p][f], r.shapeFactor[p][f],
                    (snowPass ? r.qrRegionSnow : r.qrRegion)[side][p][f], true);
}

} // namespace

bool Keisan2Summary(Keisan2Sheet& s, bool snowPass, bool more) {
    const Overview& o = s.doc.overview;
    // kaisuu counts from 0, so 2 gives 3 storeys. The clamp keeps every storey loop inside arrays
    // of MAX_FLOORS even when the stored count is out of range.
    const int storeys = std::clamp(s.doc.model.kaisuu[s.plan] + 1, 1, MAX_FLOORS);
    // Once the preview has its sheet, nothing more is drawn, and false tells the caller to return
    // 1.
    if (s.done)
        return false;
    s.c = &s.w.Begin();
    // Any heading left by an earlier table is dropped before this sheet starts.
    s.heading.clear();
    Title(s, snowPass);
    s.TableFont();
    s.y = MMToDevice(20, s.scale);
    // A fixed 30 units above the position in the preview; scaled here so that every device shows the same.
    s.c->TextOut(MMToDevice(20, s.scale), static_cast<int>(s.y + 3.0 * s.scale), u"［必要耐力の算出］");
    FactorLines(s, snowPass);
    // Methods 2 and 3 print unit values and products, with strips added when banHou is 1. Methods
    // 0 and 1 print the weight summary, and any other method only the factor lines.
    if (o.hitsuyouHou == 2 || o.hitsuyouHou == 3) {
        UnitLines(s, snowPass);
        WholeBuilding(s, snowPass, storeys);
        if (o.banHou == 1)
            Strips(s, snowPass, storeys);
    } else if (o.hitsuyouHou == 0 || o.hitsuyouHou == 1) {
        Keisan2WeightSummary(s, snowPass, storeys);
    }
    // more tells End that the snow sheet follows.
    return s.End(more);
}
