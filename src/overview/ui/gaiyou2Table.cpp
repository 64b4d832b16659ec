// The control table of the overview dialog: every control with its caption, group and the field it edits, tab by
// tab in the order of the record. Show and OK walk it; the form is built from it.
#include "overview/ui/gaiyou2Rows.h"

using namespace gaiyou2_rows;

namespace {

// Builds tab0 (現地調査表 No.1-1): each Group row names "tab0" as its parent, and each later row names
// the group or panel it sits in. Rows keep the order they are added in, so moving a call here
// moves the row in the table that Show and OK walk. O(f) binds a row to d.overview.f and ignores
// the index it is given.
void Tab0(Rows& t) {
    t.Group("G_taishou", "対象建物物・対象者", "tab0");
    t.Label("所在地", "G_taishou");
    t.Edit("Eshiaddr", "G_taishou", O(shozaichi), 80).shownChars = 80;
    t.Label("申請者(所有者)", "G_taishou", NEW_LINE);
    t.Edit("Eshiname", "G_taishou", O(shinseisha), 15).shownChars = 15;
    t.Label("連絡先", "G_taishou", NEW_LINE);
    t.Edit("Eshitel", "G_taishou", O(shinseishaTel), 16).shownChars = 16;

    t.Group("G_shindanshi", "診断番号・診断士", "tab0");
    t.Panel("P_kubun", "G_shindanshi");
    t.Label("木造住宅耐震診断士派遣事業（診断士）", "P_kubun");
    // The four radios share one panel even though their captions split them over two lines, so
    // they exclude each other and store 0 to 3 in the one field shindanKubun. For example,
    // 貸家・空家等区分 on the second line stores 3.
    t.Radio("Ckubun0", "持家区分", "P_kubun", O(shindanKubun), 0);
    t.Radio("Ckubun1", "貸家・空家等区分", "P_kubun", O(shindanKubun), 1);
    t.Label("木造建築物安全相談事業（調査員）", "P_kubun", NEW_LINE);
    t.Radio("Ckubun2", "持家区分", "P_kubun", O(shindanKubun), 2);
    t.Radio("Ckubun3", "貸家・空家等区分", "P_kubun", O(shindanKubun), 3);
    t.Label("診断番号", "G_shindanshi", NEW_LINE);
    t.Edit("Eshifax", "G_shindanshi", O(shindanBangou), 16);
    t.Label(HANKAKU, "G_shindanshi");
    t.Label("木造建築物安全相談事業の場合は受付番号", "G_shindanshi");
    t.Label("登録 Ｎｏ．", "G_shindanshi", NEW_LINE);
    t.Edit("Egyonum", "G_shindanshi", O(shindanshiNo));
    t.Label("診断士名", "G_shindanshi", NEW_LINE);
    t.Edit("Egyoname", "G_shindanshi", O(shindanshiMei));
    t.Label("連絡先TEL", "G_shindanshi", NEW_LINE);
    t.Edit("Egyotel", "G_shindanshi", O(shindanshiTel));
    t.Label(HANKAKU, "G_shindanshi");
    t.Label("連絡先Mail 又は Fax", "G_shindanshi", NEW_LINE);
    t.Edit("Egyofax", "G_shindanshi", O(shindanshiFax), 64);
    t.Label(HANKAKU, "G_shindanshi");
    t.Label("調査員No.", "G_shindanshi", NEW_LINE);
    t.Edit("Echousain", "G_shindanshi", O(chousainNo));
    t.Label(HANKAKU, "G_shindanshi");
    // Although the row is HIDDEN, it still carries its field shindanshiAddr, with a maxLength of
    // 79, in the table.
    t.Edit("Egyoaddr", "G_shindanshi", O(shindanshiAddr), 79, Coding::Text, HIDDEN);

    t.Group("G_gaiyou", "建築物概要", "tab0");
    t.Panel("P_fukusuu", "G_gaiyou");
    t.Label("棟数", "P_fukusuu");
    // The preset goes on the first radio by hand, just as Radios does for its first. Rfukusuu1 is
    // coded Others, so 複数棟 stands for every stored value except 0.
    t.Radio("Rfukusuu0", "１棟", "P_fukusuu", O(fukusuu), 0).preset = 1;
    t.Radio("Rfukusuu1", "複数棟", "P_fukusuu", O(fukusuu), 1, Coding::Others);
    t.Label("本データの棟名", "P_fukusuu");
    t.Combo("Ctoumei", "|Ａ|Ｂ|Ｃ|Ｄ|Ｆ|Ｇ|Ｈ", "P_fukusuu", O(toumei));
    t.Panel("P_keitai", "G_gaiyou");
    t.Label("建物形態", "P_keitai");
    t.Radios({{"Ckeitai0", "1戸建ての住宅"}, {"Ckeitai1", "長屋"}, {"Ckeitai2", "共同住宅"}}, "P_keitai",
             O(tatemonoKeitai));
    t.Label("住宅部分の戸数", "P_keitai");
    // The field is Int-coded with no maxLength. typed allows up to five digits, half- or
    // full-width.
    t.Edit("Ekosu", "P_keitai", O(kosu), 0, Coding::Int).typed = KOSU_TYPED;
    t.Label("← 半角数字", "P_keitai");
    t.Label("多世帯住宅は1戸", "P_keitai");
    t.Panel("P_youto", "G_gaiyou");
    t.Label("住宅以外の用途", "P_youto");
    // The three kinds use codes 1, 2 and 4, which are distinct powers of two within the one field
    // youto. 無 is coded BitNone and has no code.
    t.Check("Eyouto0", "無", "P_youto", O(youto), Coding::BitNone);
    t.Check("Eyouto1", "店舗", "P_youto", O(youto), Coding::Bit, 1);
    t.Check("Eyouto2", "事務所", "P_youto", O(youto), Coding::Bit, 2);
    t.Check("Eyouto3", "他 ：", "P_youto", O(youto), Coding::Bit, 4);
    t.Edit("Eyoutomei", "P_youto", O(youtoMei));
    t.Panel("P_kaisu", "G_gaiyou");
    t.Label("建物階数", "P_kaisu");
    // P(kaisuu) binds d.model.kaisuu at the index passed in, unlike the O rows around it.
    // ShokenAnswers looks up Ekaisu1 to Ekaisu3 by name and reads them as positions 0 to 2 of
    // in.kaisuu, so these names and their order are relied on.
    t.Radio("Ekaisu1", "平屋", "P_kaisu", P(kaisuu), 0, Coding::Code, Tint::Keisan);
    t.Radio("Ekaisu2", "２階建", "P_kaisu", P(kaisuu), 1, Coding::Code, Tint::Keisan);
    t.Label("（構造上３階の場合を含む）", "P_kaisu");
    t.Radio("Ekaisu3", "３階建", "P_kaisu", P(kaisuu), 2, Coding::Others);
    t.Label("（対象外）", "P_kaisu");
    t.Panel("P_menseki", "G_gaiyou");
    t.Label("建築面積", "P_menseki");
    t.Edit("Ekenmen", "P_menseki", P(kenchikuMenseki), 0, Coding::Real).typed = AREA_TYPED;
    t.Label("㎡　１階床面積", "P_menseki");
    t.Edit("Eyuka1", "P_menseki", P(yukaMenseki1), 0, Coding::Real).typed = AREA_TYPED;
    t.Label("㎡　２階床面積", "P_menseki");
    t.Edit("Eyuka2", "P_menseki", P(yukaMenseki2), 0, Coding::Real).typed = AREA_TYPED;
    t.Label("㎡　延べ床面積", "P_menseki");
    t.Edit("Enobe", "P_menseki", P(nobeMenseki), 0, Coding::Real).typed = AREA_TYPED;
    t.Label("㎡", "P_menseki");
    t.Panel("P_zouchiku", "G_gaiyou");
    t.Label("増築", "P_zouchiku");
    t.Radio("Rkouzou0", "無", "P_zouchiku", O(zouchiku), 0).preset = 1;
    t.Radio("Rkouzou1", "有", "P_zouchiku", O(zouchiku), 1, Coding::Others);
    t.Label("増築がある場合は、「○有」をチェックして下記を表示させます。", "P_zouchiku");
    t.Label("↓ 年代を選ぶと月が消えます。", "G_gaiyou", NEW_LINE);

    // FIVE expands to getters for elements 0 to 4 of an array. The loop below takes element k of
    // each array, so row k edits only its own slot. Because both these arrays and rowNames hold
    // five entries, the loop holds only while ZOUCHIKU_ROWS is five.
    const FieldOf kenNengou[] = FIVE(kenchikuNengou), kenNen[] = FIVE(kenchikuNen), nendai[] = FIVE(kenchikuNendai),
                  tsuki[] = FIVE(kenchikuTsuki), kakNengou[] = FIVE(kakuninNengou), kakNen[] = FIVE(kakuninNen),
                  kakTsuki[] = FIVE(kakuninTsuki), bangou[] = FIVE(kakuninBangou), fumei[] = FIVE(kakuninFumei),
                  kensa[] = FIVE(kensaZumi);
    const char* const rowNames[ZOUCHIKU_ROWS] = {"新築", "増築等①", "増築等②", "増築等③", "増築等④"};
    for (int k = 0; k < ZOUCHIKU_ROWS; ++k) {
        const std::string n = std::to_string(k);
        // Name keeps each built string in its static deque, so the const char* a row holds
        // outlives n. For example, k 0 gives G_shinchiku, and k 2 gives GroupBoxz2 with controls
        // such as Ekouyearn2 and Cnendai2.
        const char* g = Name(k == 0 ? "G_shinchiku" : "GroupBoxz" + n);
        // Only the 新築 group starts without HIDDEN. The caption under 増築 says that choosing 有 shows
        // 増築等① to ④.
        t.Group(g, rowNames[k], "tab0").state |= k > 0 ? HIDDEN : PLAIN;
        t.Label("建築年", g);
        t.Index(Name("Ekouyearn" + n), ERAS, g, kenNengou[k]);
        t.Edit(Name("Ekouyear" + n), g, kenNen[k], 4);
        t.Index(Name("Cnendai" + n), "年|年代", g, nendai[k]);
        // MONTH_TYPED accepts an empty text, or 1 to 12 with an optional leading zero, in either
        // width of digit. For example, ０３ and 12 match, while 13 matches neither branch.
        t.Edit(Name("Ekoumon" + n), g, tsuki[k], 4).typed = MONTH_TYPED;
        t.Label("月", g, PLAIN, Name("L" + n));
        t.Label("建築確認", g, NEW_LINE);
        t.Index(Name("Ekakyearn" + n), ERAS, g, kakNengou[k]);
        t.Edit(Name("Ekakyear" + n), g, kakNen[k], 4);
        t.Label("年", g);
        t.Edit(Name("Ekakmon" + n), g, kakTsuki[k], 4).typed = MONTH_TYPED;
        t.Label("月　第", g);
        t.Edit(Name("Ekaknum" + n), g, bangou[k], 22);
        t.Label("号", g);
        t.Check(Name("Ekoufumei" + n), "不明", g, fumei[k]);
        t.Label("検査済証", g);
        t.Index(Name("Ckkensa" + n), "|有|不明|無", g, kensa[k]);
    }
}

// Builds tab1 (No.1-2). OP(f) binds d.overview.f[p], the element of an overview array chosen by
// the index passed in, whereas O binds a single overview field.
void Tab1(Rows& t) {
    t.Group("G_ssyouy", "H.12年以降の増築面積", "tab1");
    t.Radios({{"Esshiyouy1", "対象（無し 又は 増築面積が現況の1/2以内）"}, {"Esshiyouy2", "対象外（1/2を超える）"}},
             "G_ssyouy", OP(zouchikuMenseki), Coding::Others);
    t.Group("G_ssyoug", "混構造", "tab1");
    t.Radios({{"Esshiyoug1", "対象（混構造でない）"},
              {"Esshiyoug2", "対象（木造在来軸組構法でない部分有）"},
              {"Esshiyoug3", "対象外（混構造）"}},
             "G_ssyoug", OP(kongouKouzouTaishou), Coding::Others);
    t.Group("G_zumen", "図面等", "tab1");
    t.Panel("P_sonota", "G_zumen");
    t.Label("建築確認以外の図面", "P_sonota");
    // Both pairs share zumenKouko. Within each pair, the two radios carry the same code (1 for the
    // drawings, 2 for the loan), one coded BitOn and the other BitOff, so each pair keeps to its
    // own code of the field.
    t.Radio("Esonota1", "有", "P_sonota", O(zumenKouko), 1, Coding::BitOn);
    t.Radio("Esonota2", "無 （不明）", "P_sonota", O(zumenKouko), 1, Coding::BitOff);
    t.Panel("P_kouko", "G_zumen");
    t.Label("金融公庫融資", "P_kouko");
    t.Radio("Ekouko1", "有", "P_kouko", O(zumenKouko), 2, Coding::BitOn);
    t.Radio("Ekouko2", "無 （不明）", "P_kouko", O(zumenKouko), 2, Coding::BitOff);
    t.Group("G_chousa", "現地調査", "tab1");
    t.Label("現地調査方法", "G_chousa");
    t.Edit("Echousa", "G_chousa", O(chousaHouhou), 70);
    t.Label("調査年月日", "G_chousa", NEW_LINE);
    t.Index("Echoyearn", ERAS, "G_chousa", O(chousaNen), Coding::Era);
    t.Edit("Echoyear", "G_chousa", O(chousaNen), 4, Coding::Year);
    t.Label("年", "G_chousa");
    t.Edit("Echomon", "G_chousa", O(chousaTsuki), 4).typed = MONTH_TYPED;
    t.Label("月", "G_chousa");
    t.Edit("Echoday", "G_chousa", O(chousaHi), 4).typed = DAY_TYPED;
    t.Label("日", "G_chousa");
    t.Label("図面照合調査", "G_chousa", NEW_LINE);
    t.Check("Echozumen0", "建築確認図面", "G_chousa", O(zumenShougou), Coding::Bit, 1);
    t.Check("Echozumen1", "建築確認以外の図面", "G_chousa", O(zumenShougou), Coding::Bit, 2);
    t.Check("Echozumen2", "無", "G_chousa", O(zumenShougou), Coding::Bit, 4);
    t.Panel("P_chousakasho", "G_chousa");
    t.Radios({{"Rchousakasho0", "全部屋・全戸調査済み"}, {"Rchousakasho1", "一部調査不可"}}, "P_chousakasho",
             O(chousaKasho), Coding::Others);
    t.Label("調査不可場所", "P_chousakasho");
    t.Edit("Echousafuka", "P_chousakasho", O(chousaFukaBasho));

    t.Group("G_jiban", "地盤", "tab1");
    t.Label("↓ ミナセ市の場合", "G_jiban");
    t.Panel("P_jiban", "G_jiban");
    // These radios are coded Code rather than Others, with preset 2 on Ejiban0. ShokenAnswers
    // reads Ejiban0 to Ejiban2 by name as in.jiban 0 to 2.
    t.Radios({{"Ejiban0", "良い"}, {"Ejiban1", "普通"}, {"Ejiban2", "悪い（著しく軟弱（必要耐力X1.5）"}}, "P_jiban",
             O(jiban), Coding::Code, Tint::None, 2);
    t.Label("悪い場合 状況", "G_jiban", NEW_LINE);
    t.Combo("Ejibanj", "|埋立地|盛土|不同沈下|液状化の可能性あり", "G_jiban", O(jibanJoukyou)).maxLength = 64;
    t.Label("対策", "G_jiban", NEW_LINE);
    t.Check("Cjibanta1", "表層の地盤改良", "G_jiban", O(jibanTaisaku[0]));
    t.Check("Cjibanta2", "杭基礎", "G_jiban", O(jibanTaisaku[1]));
    t.Check("Cjibanta3", "特別な対策なし・不明", "G_jiban", O(jibanTaisaku[2]));

    t.Group("G_chikei", "地形", "tab1");
    t.Panel("P_chikei", "G_chikei");
    t.Radios({{"Echikei0", "平坦・普通"}, {"Echikei1", "がけ地・急斜面（状況："}}, "P_chikei", O(chikei),
             Coding::Others);
    t.Edit("Echikeij", "P_chikei", O(chikeiJoukyou), 34);
    t.Label("）", "P_chikei");
    t.Label("↑南側＋３ｍ、北側－２ｍ等", "G_chikei", NEW_LINE);
    t.Label("対策", "G_chikei", NEW_LINE);
    t.Check("Echikeit1", "コンクリート擁壁", "G_chikei", O(chikeiTaisaku[0]));
    t.Check("Echikeit2", "石積み", "G_chikei", O(chikeiTaisaku[1]));
    t.Check("Echikeit0", "他・特別な対策を行っていない", "G_chikei", O(chikeiTaisaku[2]));

    t.Group("G_mokushi", "目視調査", "tab1");
    struct Place {
        const char *panel, *caption, *r0, *r1, *combo;
        FieldOf mokushi, riyuu;
        int preset;
    };
    const Place places[] = {
        {"P_yukachousa", "床下", "Ryukachousa0", "Ryukachousa1", "Cyukachousar", O(yukashitaMokushi), O(yukashitaRiyuu),
         NO_PRESET},
        {"P_tenjou1", "１階天井裏（小屋裏）", "Rtenjou10", "Rtenjou11", "Ctenjou1r", O(tenjou1Mokushi), O(tenjou1Riyuu),
         NO_PRESET},
        {"GroupBox58", "２階天井裏（小屋裏）", "Rtenjou20", "Rtenjou21", "Ctenjou2r", O(tenjou2Mokushi),
         O(tenjou2Riyuu), 2},
        {"P_kabechousa", "壁（コンセントボックス等）", "Rkabechousa0", "Rkabechousa1", "Ckabechousar", O(kabeMokushi),
         O(kabeRiyuu), NO_PRESET},
    };
    for (const Place& p : places) {
        t.Panel(p.panel, "G_mokushi");
        t.Label(p.caption, p.panel);
        t.Radios({{p.r0, "目視可"}, {p.r1, "目視不可"}}, p.panel, p.mokushi, Coding::Others, Tint::None, p.preset);
        t.Label("目視箇所又は目視不可理由", p.panel);
        t.Combo(p.combo, MOKUSHI_PLACES, p.panel, p.riyuu);
    }
}

} // namespace

// Builds the table once, on the first call, into a function-local static. Every later call returns
// a span over that same vector, which lasts until the program ends. The builders run tab0 through
// tab8, which fixes the order of the rows.
std::span<const GaiyouRow> GaiyouRows() {
    static const std::vector<GaiyouRow> rows = [] {
        Rows t;
        Tab0(t);
        Tab1(t);
        Tab2(t);
        Tabs3To5(t);
        Tabs6To8(t);
        return t.rows;
    }();
    return rows;
}

// TABS holds nine captions, while the rows name their tabs tab0 to tab8 as parents.
std::span<const char* const> GaiyouTabs() {
    return TABS;
}
