// The control table of the overview dialog, tabs No.2-1 to 所見(2).
#include "overview/ui/gaiyou2Rows.h"

#include <type_traits>

namespace gaiyou2_rows {

// Builds tab2 (No.2-1). Some rows carry Tint::Keisan or Tint::Rekka, which is stored on the row
// and not used further by the table itself.
void Tab2(Rows& t) {
    t.Group("G_kiso", "基礎", "tab2");
    t.Panel("P_kisok", "G_kiso");
    t.Label("形式", "P_kisok");
    // These radios are written out one by one rather than with Radios, which gives one tint to
    // all. That way the first three get Tint::Keisan, and その他, coded Others, gets none.
    // ShokenAnswers reads Ekisok0 to Ekisok3 by name for in.kisoKeishiki.
    t.Radio("Ekisok0", "鉄筋コンクリート", "P_kisok", O(kisoKeishiki), 0, Coding::Code, Tint::Keisan);
    t.Radio("Ekisok1", "無筋コンクリート", "P_kisok", O(kisoKeishiki), 1, Coding::Code, Tint::Keisan);
    t.Radio("Ekisok2", "玉石基礎", "P_kisok", O(kisoKeishiki), 2, Coding::Code, Tint::Keisan);
    t.Radio("Ekisok3", "その他", "P_kisok", O(kisoKeishiki), 3, Coding::Others);
    t.Combo("Ekisomemo", "|コンクリートブロック|調査不可", "P_kisok", O(kisoMemo));
    t.Label("基礎Ⅱ", "P_kisok", BOLD, "Lkisoshu");
    t.Panel("P_kisoh", "G_kiso");
    t.Label("亀裂", "P_kisoh");
    // 無 is code 0, 有 is 1, and 軽微なひび割れ is 2, with the last coded Others.
    t.Radios({{"Ekisoh0", "無"}, {"Ekisoh1", "有"}, {"Ekisoh2", "軽微なひび割れ"}}, "P_kisoh", O(kiretsu),
             Coding::Others, Tint::Keisan);
    t.Label("場所", "P_kisoh", PLAIN, "Label68");
    t.Combo("Ehibikasho", "|西側和室下の床下換気口|南東側の隅部|↑場所を編集する！！", "P_kisoh", O(hibiKasho));
    t.Panel("P_kisoa", "G_kiso");
    t.Label("柱脚足固めかつ底盤に緊結", "P_kisoa");
    // ShokenAnswers reads Ekisoa0 and Ekisoa1 by name for in.ashigatame.
    t.Radios({{"Ekisoa0", "無"}, {"Ekisoa1", "有"}}, "P_kisoa", O(ashigatame), Coding::Others, Tint::Keisan);
    t.Label("判断根拠", "G_kiso", NEW_LINE);
    t.Combo("Crckonkyo",
            "|建築確認通知書+図面+完了検査済証|住宅金融公庫+基礎配筋の中間検査|建築時の施工写真|"
            "掘削された人通口から鉄筋が見える|床下換気口から鉄筋が見える|鉄筋探査機の反応|"
            "申込者等が鉄筋入りを強く主張している|その他",
            "G_kiso", O(rcKonkyo));
    // The check is coded Inverse on kisoKobetsu, while its caption speaks of not entering each
    // foundation, and it starts CHECKED. Check has no tint parameter, so Tint::Keisan is set on
    // the returned row.
    t.Check("Ekisoflag", "基礎(Ⅰ、Ⅱ、Ⅲ)の個別入力を行わない。", "G_kiso", O(kisoKobetsu), Coding::Inverse, 0,
            CHECKED | NEW_LINE)
        .tint = Tint::Keisan;
    t.Label("注） チェック無しの場合は個別基礎の入力が必要になります。", "G_kiso");

    t.Group("G_yuka", "床", "tab2");
    t.Panel("P_yukazai", "G_yuka");
    t.Label("床材", "P_yukazai");
    // These are written out so that only the first three get Tint::Keisan. 目視不可 is code 3, coded
    // Others, and the caption beside it counts 不明 as Ⅲ.
    t.Radio("Ryukazai1", "Ⅰ 構造用合板", "P_yukazai", O(yukaZai), 0, Coding::Code, Tint::Keisan);
    t.Radio("Ryukazai2", "Ⅱ 火打ち＋荒床", "P_yukazai", O(yukaZai), 1, Coding::Code, Tint::Keisan);
    t.Radio("Ryukazai3", "Ⅲ 火打ちなし", "P_yukazai", O(yukaZai), 2, Coding::Code, Tint::Keisan);
    t.Radio("Ryukazai4", "Ⅲ 目視不可", "P_yukazai", O(yukaZai), 3, Coding::Others);
    t.Label("← 不明はⅢ", "P_yukazai");
    t.Panel("P_nanjaku", "G_yuka");
    t.Label("一辺４ｍ以上の吹抜け", "P_nanjaku");
    // ShokenAnswers sets in.fukinuke when Enanjaku2, the 有 radio, is checked.
    t.Radios({{"Enanjaku1", "無"}, {"Enanjaku2", "有"}}, "P_nanjaku", O(fukinuke), Coding::Others, Tint::Keisan);
    // This row has the same Inverse coding and CHECKED start as Ekisoflag, applied here to
    // yukaShiyouKobetsu.
    t.Check("ERCflag", "床仕様（Ⅰ、Ⅱ、Ⅲ）の個別入力を行わない。", "G_yuka", O(yukaShiyouKobetsu), Coding::Inverse, 0,
            CHECKED | NEW_LINE)
        .tint = Tint::Keisan;
    t.Label("注） チェック無しの場合は個別に床仕様の入力が必要になります。", "G_yuka");

    t.Group("G_kanamono", "接合部", "tab2");
    struct Kanamono {
        const char *panel, *caption, *r0, *r1, *r2, *no;
        FieldOf f;
    };
    const Kanamono kanamono[] = {
        {"P_chuutou", "柱頭・柱脚", "Etenjou10", "Etenjou11", "Etenjou12", "無", O(kanamonoChuutou)},
        {"P_oukazai", "横架材と柱", "Etenjou30", "Etenjou31", "Etenjou32", "無･不良", O(kanamonoOukazai)},
        {"P_sujikaibu", "筋かい端部", "Etenjou40", "Etenjou41", "Etenjou42", "無･不良", O(kanamonoSujikai)},
    };
    for (const Kanamono& k : kanamono) {
        t.Panel(k.panel, "G_kanamono");
        t.Label(k.caption, k.panel);
        // 無 (or 無･不良) is code 0, 有 is 1 and 目視不可 is 2, coded Others. Each joint stores to its own
        // field.
        t.Radios({{k.r0, k.no}, {k.r1, "有"}, {k.r2, "目視不可"}}, k.panel, k.f, Coding::Others);
    }
    t.Label("接合部種類", "G_kanamono", NEW_LINE);
    t.Check("Eyukakiso1", "Ⅰ（ホールダウン金物等）", "G_kanamono", O(setsugouShurui[0]));
    t.Check("Eyukakiso2", "Ⅱ（VP金物等）", "G_kanamono", O(setsugouShurui[1]));
    // Ⅲ、Ⅳ and 不明 share setsugouShurui[2] as Bit codes 2 and 1, while Ⅰ and Ⅱ each have an element
    // of their own coded Bool.
    t.Check("Eyukakiso3", "Ⅲ、Ⅳ（かすがい、短ほぞ、無）", "G_kanamono", O(setsugouShurui[2]), Coding::Bit, 2, NEW_LINE);
    t.Check("Eyukakiso4", "不明", "G_kanamono", O(setsugouShurui[2]), Coding::Bit, 1);
    t.Label("注） 目視不可の場合は不明です。", "G_kanamono", NEW_LINE);
    t.Label("ここは現地調査表のため、計算には柱入力で個別指定", "G_kanamono", NEW_LINE);

    t.Group("G_yane", "屋根", "tab2");
    t.Label("葺き材 １階", "G_yane");
    // Both floors offer FUKIZAI in an editable combo that stores the text, so a name outside the
    // list, such as one ending in 土葺き as the caption below asks, can be typed in.
    t.Combo("Eyaneshiage", FUKIZAI, "G_yane", O(yaneShiage1));
    t.Label("←１階と２階とを間違えない事。", "G_yane");
    t.Label("葺き材 ２階", "G_yane", NEW_LINE);
    t.Combo("Eyaneshiage2", FUKIZAI, "G_yane", O(yaneShiage2));
    t.Label("＊ 土葺きの場合は、『葺き材名＋土葺き』と記入", "G_yane", NEW_LINE);
    t.Label("※ 建築物の重さは No.3-1 で設定します。←忘れずに！！", "G_yane", NEW_LINE);
    t.Panel("P_yanerekka", "G_yane");
    t.Label("劣化", "P_yanerekka");
    // Eyanerekka1, the 有 radio, is the first name in REKKA_ARI_RADIOS, from which ShokenAnswers
    // fills in.rekka. The name must therefore stay as it is.
    t.Radios({{"Eyanerekka0", "無"}, {"Eyanerekka1", "有"}}, "P_yanerekka", O(yaneRekka), Coding::Others, Tint::Rekka);
    t.Label("場所", "P_yanerekka", PLAIN, "Label88");
    t.Combo("Eyanerekkab", "|１階浴室上|２階北西側|２階全体|↑場所を編集する！！", "P_yanerekka", O(yaneRekkaBasho));
    t.Label("状況", "P_yanerekka", PLAIN, "Label89");
    t.Combo("Eyanerekkaj", "|さび穴|葺き材のずれ|葺き材のめくれ", "P_yanerekka", O(yaneRekkaJoukyou));

    t.Group("G_toi", "樋", "tab2");
    const char* toi = "変退色、さび、割れ、ずれ、欠落がある";
    t.Panel("P_toi", "G_toi");
    t.Label("樋・呼び樋", "P_toi");
    // Etoirekka1 and Etatedoirekka1, the second and third names of REKKA_ARI_RADIOS, share the
    // caption toi.
    t.Radios({{"Etoirekka0", "無"}, {"Etoirekka1", toi}}, "P_toi", O(toiRekka), Coding::Others, Tint::Rekka);
    t.Panel("P_tatedoi", "G_toi");
    t.Label("竪樋", "P_tatedoi");
    t.Radios({{"Etatedoirekka0", "無"}, {"Etatedoirekka1", toi}}, "P_tatedoi", O(tatedoiRekka), Coding::Others,
             Tint::Rekka);
}

// Builds tab3 to tab5, which are No.2-2, No.2-3 and No.3-1.
void Tabs3To5(Rows& t) {
    // No.2-2.
    t.Group("G_roshutsu", "露出した躯体", "tab3");
    // Two panels serve one field. なし and あり exclude each other, as do 無 and 有 below, but not
    // across the panels. なし stores 0, 無 1 and 有 2, while あり is coded ShowOnly with code 0. For
    // example, a stored 2 checks Eroshutsu11, the fifth name in REKKA_ARI_RADIOS.
    t.Panel("P_roshutsu", "G_roshutsu");
    t.Radio("Eroshutsu0", "露出した躯体なし", "P_roshutsu", O(roshutsu), 0, Coding::Code, Tint::Rekka);
    t.Radio("Eroshutsu1", "露出した躯体あり", "P_roshutsu", O(roshutsu), 0, Coding::ShowOnly, Tint::Rekka);
    t.Panel("P_roshutsu1", "G_roshutsu");
    t.Label("劣化", "P_roshutsu1");
    t.Radio("Eroshutsu10", "無", "P_roshutsu1", O(roshutsu), 1, Coding::Code, Tint::Rekka);
    t.Radio("Eroshutsu11", "水浸み痕、こけ、腐朽、蟻道、蟻害がある", "P_roshutsu1", O(roshutsu), 2, Coding::Code,
            Tint::Rekka);

    t.Group("G_baruko", "バルコニー・外廊下等", "tab3");
    // These use codes 1 and 2 of barukoni, with なし coded BitNone. Check has no tint parameter, so
    // each row sets its tint on the returned row.
    t.Check("Ebaruko1", "バルコニーあり", "G_baruko", O(barukoni), Coding::Bit, 1).tint = Tint::Rekka;
    t.Check("Ebaruko2", "外廊下等あり", "G_baruko", O(barukoni), Coding::Bit, 2).tint = Tint::Rekka;
    t.Check("Ebaruko0", "バルコニー・外廊下等なし", "G_baruko", O(barukoni), Coding::BitNone).tint = Tint::Rekka;
    t.Panel("P_baltes", "G_baruko");
    t.Label("手すり壁の劣化", "P_baltes");
    // As with the drawings on tab1, each pair shares one code of barukoniRekka, 1 for 手すり壁 and 2
    // for 外部との接合部, with one radio BitOff and the other BitOn. Ebaltes1 and Ebalgai1 are the sixth
    // and seventh names of REKKA_ARI_RADIOS.
    t.Radio("Ebaltes0", "無", "P_baltes", O(barukoniRekka), 1, Coding::BitOff, Tint::Rekka);
    t.Radio("Ebaltes1", "こけ、割れ、ずれ、シール切れ等がある", "P_baltes", O(barukoniRekka), 1, Coding::BitOn,
            Tint::Rekka);
    t.Panel("P_balgai", "G_baruko");
    t.Label("外部との接合部", "P_balgai");
    t.Radio("Ebalgai0", "無", "P_balgai", O(barukoniRekka), 2, Coding::BitOff, Tint::Rekka);
    t.Radio("Ebalgai1", "外壁面との接合部に亀裂、隙間、緩み、シール切れがある", "P_balgai", O(barukoniRekka), 2,
            Coding::BitOn, Tint::Rekka);
    t.Panel("P_balhai", "G_baruko");
    t.Label("床排水の劣化", "P_balhai");
    // Ebalhai1 is the eighth name of REKKA_ARI_RADIOS.
    t.Radios({{"Ebalhai0", "無"}, {"Ebalhai1", "壁面を伝わって流れている、または排水の仕組みが無い"}}, "P_balhai",
             O(barukoniHaisui), Coding::Others, Tint::Rekka);
    t.Label("バルコニー 形態", "G_baruko", NEW_LINE);
    t.Combo("Cbaruko", KEITAI, "G_baruko", O(barukoniKeitai));
    t.Label("外廊下 形態", "G_baruko", NEW_LINE);
    t.Combo("Csotorouka", KEITAI, "G_baruko", O(sotoroukaKeitai));

    t.Group("G_gaiheki", "外壁", "tab3");
    t.Label("仕様① 工法（下地）", "G_gaiheki");
    t.Combo("Egaishitaji", GAI_SHITAJI, "G_gaiheki", O(gaihekiShitaji1));
    t.Label("仕上げ", "G_gaiheki");
    t.Combo("Egaishiage", GAI_SHIAGE, "G_gaiheki", O(gaihekiShiage1));
    // Each of the two specs has its own 不明 field, coded Bool.
    t.Check("Cgaihekifumei1", "不明", "G_gaiheki", O(gaihekiFumei1));
    t.Label("仕様② 工法（下地）", "G_gaiheki", NEW_LINE);
    t.Combo("Egaishitaji2", GAI_SHITAJI, "G_gaiheki", O(gaihekiShitaji2));
    t.Label("仕上げ", "G_gaiheki");
    t.Combo("Egaishiage2", GAI_SHIAGE, "G_gaiheki", O(gaihekiShiage2));
    t.Check("Cgaihekifumei2", "不明", "G_gaiheki", O(gaihekiFumei2));
    t.Panel("P_gairekka", "G_gaiheki");
    t.Label("劣化", "P_gairekka");
    // Egairekka1 is the fourth name of REKKA_ARI_RADIOS.
    t.Radios({{"Egairekka0", "無"}, {"Egairekka1", "有"}}, "P_gairekka", O(gaihekiRekka), Coding::Others, Tint::Rekka);
    t.Label("場所", "P_gairekka", PLAIN, "Label75");
    t.Combo("Egairekkab", "|台所の外壁|北西側の外壁|ベランダ接合部|↑場所を編集する！！", "P_gairekka",
            O(gaihekiRekkaBasho));
    t.Label("状況", "P_gairekka", PLAIN, "Label76");
    t.Combo("Egairekkaj", "|水浸み痕|こけ|ずれ|割れ|さび|目地空き|シール切れ|0.3mm 以上の亀裂", "P_gairekka",
            O(gaihekiRekkaJoukyou));

    // No.2-3.
    t.Group("G_naiheki", "内壁（一般室）", "tab4");
    // Each of these arrays holds five entries, so the loop holds only while NAIHEKI_ROWS is five.
    // Spec j edits naiheki[j].
    const char* const rowNames[NAIHEKI_ROWS] = {"仕様①", "仕様②", "仕様③", "仕様④", "仕様⑤"};
    const FieldOf shitajiJ[] = {O(naiheki[0].shitaji), O(naiheki[1].shitaji), O(naiheki[2].shitaji),
                                O(naiheki[3].shitaji), O(naiheki[4].shitaji)};
    const FieldOf shiageJ[] = {O(naiheki[0].shiage), O(naiheki[1].shiage), O(naiheki[2].shiage), O(naiheki[3].shiage),
                               O(naiheki[4].shiage)};
    const FieldOf fumeiJ[] = {O(naiheki[0].fumei), O(naiheki[1].fumei), O(naiheki[2].fumei), O(naiheki[3].fumei),
                              O(naiheki[4].fumei)};
    for (int j = 0; j < NAIHEKI_ROWS; ++j) {
        // Names count from 1. For example, j 0 gives Cnaishitaji1, Cnaishiage1 and Cnaihekifumei1,
        // which Name keeps alive past n.
        const std::string n = std::to_string(j + 1);
        t.Label(rowNames[j], "G_naiheki", NEW_LINE);
        t.Label("工法（下地）", "G_naiheki");
        t.Combo(Name("Cnaishitaji" + n), NAI_SHITAJI, "G_naiheki", shitajiJ[j]);
        t.Label("仕上げ", "G_naiheki");
        t.Combo(Name("Cnaishiage" + n), NAI_SHIAGE, "G_naiheki", shiageJ[j]);
        t.Check(Name("Cnaihekifumei" + n), "不明", "G_naiheki", fumeiJ[j]);
    }
    t.Panel("P_nairekka", "G_naiheki");
    t.Label("劣化", "P_nairekka");
    // Enairekka1 is the ninth name of REKKA_ARI_RADIOS.
    t.Radios({{"Enairekka0", "無"}, {"Enairekka1", "有"}}, "P_nairekka", O(naihekiRekka), Coding::Others, Tint::Rekka);
    t.Label("(状況：水浸み痕、はがれ、亀裂、カビがある)", "P_nairekka");
    t.Label("場所", "P_nairekka", NEW_LINE);
    t.Combo("Enairekkab", "|１階廊下|縁側の内壁|リビング|西側増築接合部分|↑場所を編集する！！", "P_nairekka",
            O(naihekiRekkaBasho));

    t.Group("G_yokushitsu", "浴室", "tab4");
    t.Panel("P_yokutai", "G_yokushitsu");
    // 無 stores 0 and 有 stores 1, coded Others. The label beside them says that checking 有 shows
    // the spec and deterioration groups.
    t.Radio("Eyokutaix", "無", "P_yokutai", O(yokushitsu), 0, Coding::Code, Tint::Rekka);
    t.Radio("Eyokutai0", "有", "P_yokutai", O(yokushitsu), 1, Coding::Others, Tint::Rekka);
    t.Label("浴室がある場合は浴室有をチェックして仕様・劣化を表示させます。", "P_yokutai", PLAIN, "Label96");
    t.Label("ユニットバスはここで選択", "P_yokutai");
    // The three groups below take G_yokushitsu as their parent instead of a tab, so they nest
    // inside the bath group.
    t.Group("G_yoku1", "仕様①", "G_yokushitsu");
    t.Label("工法（下地）", "G_yoku1");
    t.Combo("Cyokushitaji1", YOKU_SHITAJI, "G_yoku1", O(yokushitsuShitaji1));
    t.Label("仕上げ", "G_yoku1");
    t.Combo("Cyokushiage1", YOKU_SHIAGE, "G_yoku1", O(yokushitsuShiage1));
    t.Check("Cyokufumei1", "不明", "G_yoku1", O(yokushitsuFumei1));
    t.Group("G_yoku2", "仕様②", "G_yokushitsu");
    t.Label("工法（下地）", "G_yoku2");
    t.Combo("Cyokushitaji2", YOKU_SHITAJI, "G_yoku2", O(yokushitsuShitaji2));
    t.Label("仕上げ", "G_yoku2");
    t.Combo("Cyokushiage2", YOKU_SHIAGE, "G_yoku2", O(yokushitsuShiage2));
    t.Check("Cyokufumei2", "不明", "G_yoku2", O(yokushitsuFumei2));
    t.Group("G_yokurek", "劣化", "G_yokushitsu");
    // Eyokurek1 is the tenth name of REKKA_ARI_RADIOS.
    t.Radios({{"Eyokurek0", "無"}, {"Eyokurek1", "有"}}, "G_yokurek", O(yokushitsuRekka), Coding::Others, Tint::Rekka);
    t.Label("タイル壁：目地の亀裂、タイルの割れがある", "G_yokurek", NEW_LINE);
    t.Label("タイル以外：水侵み痕、変色、亀裂、カビ、腐朽、蟻害がある", "G_yokurek", NEW_LINE);

    // No.3-1.
    t.Group("G_yukamen", "床面", "tab5");
    // One caption serves the 有 radio of both floor panels. Eyukamenrek1 and Eroukarek1 are the
    // eleventh and twelfth names of REKKA_ARI_RADIOS.
    const char* katamuki = "傾斜、過度の振動、床鳴りがある";
    t.Panel("P_yukamen", "G_yukamen");
    t.Label("一般室", "P_yukamen");
    t.Radios({{"Eyukamenrek0", "劣化無し"}, {"Eyukamenrek1", katamuki}}, "P_yukamen", O(yukamenRekka), Coding::Others,
             Tint::Rekka);
    t.Panel("P_rouka", "G_yukamen");
    t.Label("廊下", "P_rouka");
    t.Radios({{"Eroukarek0", "劣化無し"}, {"Eroukarek1", katamuki}}, "P_rouka", O(roukaRekka), Coding::Others,
             Tint::Rekka);
    t.Group("G_dodai", "基礎床下部材", "tab5");
    // Codes 0 to 2 are all coded Code, with none coded Others. Edodai11 is the thirteenth and last
    // name of REKKA_ARI_RADIOS.
    t.Radios({{"Edodai10", "劣化無し"},
              {"Edodai11", "基礎の亀裂あり　部材に腐朽、蟻道、蟻害がある"},
              {"Edodai12", "床下目視不可"}},
             "G_dodai", O(dodai), Coding::Code, Tint::Rekka);
    t.Label("（劣化無しで計算）", "G_dodai");

    t.Group("G_sujikai", "筋かい", "tab5");
    t.Panel("P_sujicho", "G_sujikai");
    t.Label("目視調査", "P_sujicho");
    // Both this radio group and 計算への反映 put preset 3 on their first radio.
    t.Radios({{"Esujicho0", "目視可能・筋かいなし"}, {"Esujicho1", "目視可能・筋かいあり"}, {"Esujicho2", "目視不可"}},
             "P_sujicho", O(sujikaiMokushi), Coding::Code, Tint::None, 3);
    t.Panel("P_sujikei", "G_sujikai");
    t.Label("計算への反映", "P_sujikei");
    t.Radios({{"Esujikei0", "図面通り"}, {"Esujikei1", "一部想定"}, {"Esujikei2", "全て想定"}}, "P_sujikei",
             O(sujikaiKeisan), Coding::Code, Tint::None, 3);
    t.Panel("P_rsu", "G_sujikai");
    t.Label("想定（選んでからボタンを押す", "P_rsu");
    // ShokenAnswers reads Rsu0 to Rsu2 by name for in.sujikai before any 所見 text is composed, and
    // the label above asks for a choice before the button is pressed.
    t.Choices({{"Rsu0", "図面の通り入力"}, {"Rsu1", "一部想定入力"}, {"Rsu2", "筋かい入力なし"}}, "P_rsu");
    // On a line of its own, so that the button keeps its width.
    t.Panel("P_sujikaihint", "G_sujikai");
    t.Label("↓加筆・修正がある場合は編集して下さい。", "P_sujikaihint");
    // Bsujikai and Msujikai are paired in SHOKEN_BUTTONS as SHOKEN_SUJIKAI. A click composes the
    // text and replaces the memo's whole content with it.
    t.Button("Bsujikai", "想定内容記入", "G_sujikai", NEW_LINE);
    // memoLines is 0 here, whereas the findings memos pass GAIYOU_MEMO_LINES. printLines is the
    // length of Overview::sujikaiSouteiLines.
    t.Memo("Msujikai", "左の想定内容記入ボタンを押して下さい。", "G_sujikai", O(sujikaiSoutei), 390, 0, PLAIN)
        .printLines = std::extent_v<decltype(Overview::sujikaiSouteiLines)>;
    // An empty label follows the memo, named by PrintedLinesLabel from the memo's name. Name keeps
    // that string alive.
    t.Label("", "G_sujikai", NEW_LINE | WIDE, Name(PrintedLinesLabel("Msujikai")));
    t.Group("G_tsuchisuji", "土塗り壁と筋かいの調査状況", "tab5");
    t.Label("↓筋かいなしと診断　筋かい欄の以下の記入は不要", "G_tsuchisuji");
    t.Panel("P_tsuchisuji", "G_tsuchisuji");
    // Five radios store codes 0 to 4 in tsuchiSujiChousa. Because Radios has just added five rows,
    // the loop after this call reaches Rtsuchisuji1 to Rtsuchisuji4 and puts each on a line of its
    // own.
    t.Radios({{"Rtsuchisuji0", "土塗り壁なし"},
              {"Rtsuchisuji1", "土塗り壁あり・筋かいあり"},
              {"Rtsuchisuji2", "土塗り壁あり・筋かい目視調査不可・筋かい図面記載あり"},
              {"Rtsuchisuji3", "土塗り壁あり・筋かい目視調査不可・筋かい図面記載なし"},
              {"Rtsuchisuji4", "土塗り壁あり・筋かいなし（設置不良・厚み15mm未満を含む）"}},
             "P_tsuchisuji", O(tsuchiSujiChousa));
    // Long answers: one a line, so that the group keeps within the dialog.
    for (std::size_t i = t.rows.size() - 4; i < t.rows.size(); ++i)
        t.rows[i].state |= NEW_LINE;
    t.Panel("P_sujikaizumen", "G_tsuchisuji");
    t.Label("筋かいの位置の記載がある図面", "P_sujikaizumen");
    // Preset 2 goes on Rsujikaizumen0.
    t.Radios({{"Rsujikaizumen0", "無"}, {"Rsujikaizumen1", "有"}}, "P_sujikaizumen", O(sujikaiZumenUmu), Coding::Code,
             Tint::None, 2);
    t.Label("← 無 の場合は「図面の信頼性」の項目を印刷しない。", "P_sujikaizumen");
    t.Panel("P_sujizumen", "G_tsuchisuji");
    t.Label("図面の信頼性", "P_sujizumen");
    t.Radios(
        {{"Rsujizumen0", "無"}, {"Rsujizumen1", "有"}, {"Rsujizumen2", "不明（筋かい目視不可・筋かい以外の情報一致）"}},
        "P_sujizumen", O(sujikaiZumenShinrai), Coding::Code, Tint::None, 3);
    // Radios has just added three rows, so size() - 3 is Rsujizumen0. All three get
    // sujikaiZumenUmu, the field of the 有/無 radios above, as their gate, matching the caption
    // 図面が有る場合のみ.
    for (std::size_t i = t.rows.size() - 3; i < t.rows.size(); ++i)
        t.rows[i].gate = O(sujikaiZumenUmu);
    t.Label("図面が有る場合のみ", "P_sujizumen");
    t.Panel("P_sujisecchi", "G_tsuchisuji");
    t.Label("設置状況", "P_sujisecchi");
    // Five radios are added, with preset 5 on the first.
    t.Radios({{"Rsujisecchi0", "全て良い"},
              {"Rsujisecchi1", "一部不良"},
              {"Rsujisecchi2", "全て不良"},
              {"Rsujisecchi3", "不明"},
              {"Rsujisecchi4", "目視不可"}},
             "P_sujisecchi", O(sujikaiSecchi), Coding::Code, Tint::None, 5);

    t.Group("G_koyaura", "小屋裏物置等", "tab5");
    t.Panel("P_koyaura", "G_koyaura");
    t.Radios({{"Rkoyaura0", "無"}, {"Rkoyaura1", "有"}}, "P_koyaura", O(koyaura), Coding::Others, Tint::Keisan);
    const char* const jouken[] = {"床面積1/2未満", "小屋裏物置等の下の居室天井高さ2.1m以上", "内法高さ1.4m以下",
                                  "窓等が小屋裏物置等の床面積の1/20以下"};
    const FieldOf joukenF[] = {O(koyauraJouken[0]), O(koyauraJouken[1]), O(koyauraJouken[2]), O(koyauraJouken[3])};
    // This adds four checks, Ckoyaura1 to Ckoyaura4, each bound to its own koyauraJouken element,
    // each on a new line and each gated on koyaura. jouken, joukenF and the loop bound all count
    // four.
    for (int i = 0; i < 4; ++i)
        t.Check(Name("Ckoyaura" + std::to_string(i + 1)), jouken[i], "G_koyaura", joukenF[i], Coding::Bool, 0, NEW_LINE)
            .gate = O(koyaura);
    t.Label("４つ全てに該当せず、かつ、３階建て", "G_koyaura", NEW_LINE);
    t.Label("となる場合は誓約書の提出要", "G_koyaura", NEW_LINE);

    t.Group("G_juuryou", "建築物の重さ", "tab5");
    t.Panel("P_juuryou", "G_juuryou");
    t.Label("区分", "P_juuryou");
    // P(juuryouKubun) binds d.model.juuryouKubun at the index passed in, as 建物階数 on tab0 does. The
    // note in tab2's 屋根 group points here.
    t.Radios({{"Eishiyou1", "軽い建物"}, {"Eishiyou2", "重い建物"}, {"Eishiyou3", "非常に重い建物"}}, "P_juuryou",
             P(juuryouKubun), Coding::Others, Tint::Keisan);
    t.Label("← 屋根の重さだけでは無く、壁の重さも考慮して決めます。", "P_juuryou");
    t.Panel("P_eikyou", "G_juuryou");
    t.Label("区分に影響を与えるもの", "P_eikyou");
    t.Radios({{"Reikyou0", "無"}, {"Reikyou1", "有"}}, "P_eikyou", O(juuryouEikyou), Coding::Others);
    t.Label("有→区分を手動で上げる", "P_eikyou");
    // NEW_LINE is added on top of the EDITABLE that Combo has already set.
    t.Combo("Ckubuneikyou", "|２階洋室ピアノ", "G_juuryou", O(juuryouEikyouNaiyou)).state |= NEW_LINE;
}

namespace {

// The choices that only the findings composers read.
void ChikeiChoices(Rows& t, const char* group) {
    // None of these rows has a field. ShokenAnswers reads Rchikei1 to Rchikei4 as in.chikeiKind 0
    // to 3, and Rchikei5 and Rchikei6 as in.chikeiPlace, with UNCHECKED when none is on.
    t.Panel("P_rchikei", group);
    t.Label("高さ1.5ｍ未満だが、建物に影響のある擁壁やがけ", "P_rchikei");
    t.Choices({{"Rchikei1", "無し（平坦）"},
               {"Rchikei2", "無し（ほぼ平坦）"},
               {"Rchikei3", "擁壁あり"},
               {"Rchikei4", "がけあり"}},
              "P_rchikei");
    t.Panel("P_rchikeibasho", group);
    t.Label("擁壁・がけの場所", "P_rchikeibasho");
    t.Choices({{"Rchikei5", "敷地内"}, {"Rchikei6", "敷地周辺"}}, "P_rchikeibasho");
}

void KisoChoices(Rows& t, const char* group) {
    t.Panel("P_rkiso", group);
    t.Label("基礎形式", "P_rkiso");
    t.Choices({{"Rkiso1", "通常"},
               {"Rkiso2", "基礎形式が複数の場合"},
               {"Rkiso3", "資料・ヒヤリングより想定"},
               {"Rkiso4", "調査不可"}},
              "P_rkiso");
    // Choices has just added four rows, so size() - 4 is Rkiso1, and 通常 starts checked.
    t.rows[t.rows.size() - 4].state |= CHECKED;
    // The foundation names; the main one starts at 無筋コンクリート布.
    const std::string reinforced = "|鉄筋コンクリート布|鉄筋コンクリートべた|";
    const std::string others = "無筋コンクリート布|無筋コンクリートべた|足固めのある玉石|足固めの無い玉石|"
                               "コンクリートブロック|■■■";
    t.Panel("P_ckiso", group);
    t.Label("主な外周の基礎", "P_ckiso");
    // ShokenAnswers takes Ckiso1's shown text together with its exact list position through
    // ListPosition, or UNCHECKED for a typed text. From Ckiso2 it takes the text only.
    t.List("Ckiso1", Name(reinforced + "*" + others), "P_ckiso");
    t.Label("その他の基礎", "P_ckiso");
    t.List("Ckiso2", Name(reinforced + others), "P_ckiso");
    t.Label("有筋の判断根拠", "P_ckiso", NEW_LINE);
    // ShokenAnswers reads only Cyuukin's list position, as yuukinPos, so a typed reason counts as
    // UNCHECKED.
    t.List("Cyuukin",
           "|当時の建築確認通知書＋有筋と判断できる図面＋完了検査済証|住宅金融公庫の融資|建築時の施工写真|"
           "床下リフォームにより掘削された人通口から鉄筋が見える|床下換気口から鉄筋が見える|"
           "鉄筋探査機の反応（機器を有している方）|申込者が基礎に鉄筋を入れていて施工した事を強く主張している|その他",
           "P_ckiso");
    t.Panel("P_rkiretsu", group);
    t.Label("亀裂の有無", "P_rkiretsu");
    // ShokenAnswers reads Rkiretsu1 to Rkiretsu3 for in.kiretsu.
    t.Choices({{"Rkiretsu1", "亀裂無し"}, {"Rkiretsu2", "構造クラック"}, {"Rkiretsu3", "軽微なひび割れ(ヘアクラック)"}},
              "P_rkiretsu");
    // CheckBox1 sets in.grayZone. Box has no hint parameter, so the hint is set on the returned
    // row.
    t.Box("CheckBox1", "グレーゾーンの木造住宅(要編集の場合あり)", "P_rkiretsu", NEW_LINE).hint =
        "昭和56年６月から平成12年５月末までの期間に着工された住宅";
}

void TsuyosaChoices(Rows& t, const char* group) {
    // The box group nests inside the group passed in, which Tabs6To8 gives as G_stsuyosa.
    t.Group("G_ctsuyosa",
            "構造上の弱点（２つ以上チェックすると行数オーバーの場合があります。オーバーした場合はその他の欄に入れて"
            "下さい。）",
            group);
    const char* const boxes[] = {"２階の隅柱直下に１階の柱なし",
                                 "下屋の境目に１階の壁なし",
                                 "増築及びリフォーム工事時の柱抜き取り",
                                 "２階の突出（オーバーハング）",
                                 "独立柱",
                                 "その他"};
    // The six boxes are named Ctsuyosa2 to Ctsuyosa7 (k + 2), which is the same way ShokenAnswers
    // builds the names for in.tsuyosa. k 0 and k 3 start a line, giving two lines of three.
    for (int k = 0; k < 6; ++k)
        t.Box(Name("Ctsuyosa" + std::to_string(k + 2)), boxes[k], "G_ctsuyosa", k % 3 == 0 ? NEW_LINE : PLAIN);
}

void SonotaChoices(Rows& t, const char* group) {
    t.Group("G_csonota", "事例", group);
    // These are the same nineteen names, in the same order, as the list ShokenAnswers uses for
    // in.sonota. ShokenAnswers indexes by its own list, so the order here only sets the layout.
    const std::pair<const char*, const char*> boxes[] = {
        {"Csonota1", "混構造（一部鉄骨）"},
        {"Csonota2", "スキップフロア"},
        {"Csonota3", "天井高さ1.4m超の小屋裏物置"},
        {"Csonota4", "上部構造評点≧1.0"},
        {"Csonota5", "Ｑu＞Ｑｒ(劣化)"},
        {"Csonota51", "Ｑu＞Ｑｒ(配置)"},
        {"Csonota6", "屋根に太陽熱温水器"},
        {"Csonota7", "構造上複数棟"},
        {"Csonota8", "増築で複数棟"},
        {"Csonota9", "仕口金物不良"},
        {"Csonota10", "仕口金物不足"},
        {"Csonota11", "仕口金物なし"},
        {"Csonota12", "火打ちなし"},
        {"Csonota13", "大きな吹抜け"},
        {"Csonota14", "オーバーハング"},
        {"Csonota15", "独立柱"},
        {"Csonota16", "その他"},
        {"Csonota17", "影響がある地下車庫"},
        {"Csonota18", "グレーゾーンの木造住宅(要編集の場合あり)"},
    };
    // k 0, 4, 8, 12 and 16 start a line, so the nineteen boxes fall into four lines of four and
    // one of three.
    int k = 0;
    for (const auto& [name, caption] : boxes)
        t.Box(name, caption, "G_csonota", k++ % 4 == 0 ? NEW_LINE : PLAIN);
}

} // namespace

// Builds tab6, with its その他 rows and 診断士メモ, and then the findings groups of tab7 and tab8.
void Tabs6To8(Rows& t) {
    t.Group("G_sonota", "その他", "tab6");
    t.Label("調査項目にない事柄をご自由に入れて下さい。", "G_sonota");
    t.Label("印刷は各欄４行まで", "G_sonota");
    // Each array holds three getters, so the loop holds only while SONOTA_ROWS is at most three.
    // Row r edits sonotaMidashi[r] and sonotaHonbun[r].
    const FieldOf midashi[] = {O(sonotaMidashi[0]), O(sonotaMidashi[1]), O(sonotaMidashi[2])};
    const FieldOf honbun[] = {O(sonotaHonbun[0]), O(sonotaHonbun[1]), O(sonotaHonbun[2])};
    for (int r = 0; r < SONOTA_ROWS; ++r) {
        const std::string n = std::to_string(r + 1);
        const char* panel = Name("P_sonota" + n);
        t.Panel(panel, "G_sonota");
        // For example, r 0 gives the heading Msonota1 and the text Msonota11. The trailing 1 keeps
        // text names apart from the headings and from the findings memo Msonota below.
        const char* heading = Name("Msonota" + n);
        const char* text = Name("Msonota" + n + "1");
        // printLines is the second extent of Overview::sonotaMidashiLines, that is, its lines per
        // row. The heading memo is 80 px wide and the text memo 480.
        t.Memo(heading, "", panel, midashi[r], 80, GAIYOU_MEMO_LINES, PLAIN).printLines =
            std::extent_v<decltype(Overview::sonotaMidashiLines), 1>;
        t.Memo(text, "", panel, honbun[r], 480, GAIYOU_MEMO_LINES, PLAIN).printLines =
            std::extent_v<decltype(Overview::sonotaHonbunLines), 1>;
        // There is one empty named label per memo. Only the first starts a new line, so the second
        // follows it.
        t.Label("", panel, NEW_LINE | WIDE, Name(PrintedLinesLabel(heading)));
        t.Label("", panel, WIDE, Name(PrintedLinesLabel(text)));
    }
    t.Group("G_shinmemo", "診断士メモ", "tab6");
    t.Label("チェックシートの診断士メモに印刷します。", "G_shinmemo");
    t.Label("印刷は１０行まで", "G_shinmemo");
    // This is the only memo given SHINDANSHI_MEMO_LINES, and unlike the other memos it sets no
    // printLines.
    t.Memo("Mshinmemo", "", "G_shinmemo", O(shindanshiMemo), 343, SHINDANSHI_MEMO_LINES);

    // These notes take tab7 itself as their parent instead of a group.
    t.Label(
        "データの入力後、条件をセットして「所見記入」ボタンを押すと所見が記入されます。必要に応じて編集して下さい。",
        "tab7");
    t.Label("「所見記入」ボタンを押すと書かれている内容は消えます。", "tab7", NEW_LINE);
    t.Label("「所見記入」ボタンを押して表示された内容を編集・加筆して下さい。", "tab7", NEW_LINE);
    t.Label("同じ語句がダブって表示される時があります。", "tab7", NEW_LINE);
    t.Label("項目間で矛盾した選択のチェックは行っていません。", "tab7", NEW_LINE);
    t.Label("印刷した内容を提出前に必ず確認して下さい。（次項も同様。）", "tab7", NEW_LINE);
    t.Label("ダブって表示された場合は、必ず見苦しくないように編集して下さい。", "tab7", NEW_LINE);
    // Describes one 所見 group: its caption, button and memo names, 印刷 caption, the two print
    // counts, field and tab, plus an optional builder whose choice rows go between the caption and
    // the button.
    struct Shoken {
        const char *group, *caption, *button, *memo, *lines;
        int printLines;   // the lines report sheet 1 prints
        int reprintLines; // the lines report sheet 2 prints again, narrower
        FieldOf f;
        const char* tab;
        void (*choices)(Rows&, const char* group);
    };
    // The reprint counts are the lengths of Overview's *Lines64 arrays. Only 地盤, 地形 and 基礎 have
    // them, and the others pass 0.
    constexpr int JIBAN_64 = std::extent_v<decltype(Overview::shokenJibanLines64)>;
    constexpr int CHIKEI_64 = std::extent_v<decltype(Overview::shokenChikeiLines64)>;
    constexpr int KISO_64 = std::extent_v<decltype(Overview::shokenKisoLines64)>;
    // The button and memo names match SHOKEN_BUTTONS, which ConnectShoken connects by name. Each
    // lines caption states the same count as its printLines, for example 印刷は５行まで with 5.
    const Shoken shoken[] = {
        {"G_sjiban", "地盤", "Bjiban", "Mjiban", "印刷は３行まで", 3, JIBAN_64, O(shokenJiban), "tab7", nullptr},
        {"G_schikei", "地形", "Bchikei", "Mchikei", "印刷は３行まで", 3, CHIKEI_64, O(shokenChikei), "tab7",
         ChikeiChoices},
        {"G_skiso", "基礎", "Bkiso", "Mkiso", "印刷は５行まで", 5, KISO_64, O(shokenKiso), "tab7", KisoChoices},
        {"G_stsuyosa", "強さ", "Btsuyosa", "Mtsuyosa", "印刷は５行まで", 5, 0, O(shokenTsuyosa), "tab8",
         TsuyosaChoices},
        {"G_shaichi", "壁配置", "Bhaichi", "Mhaichi", "印刷は３行まで", 3, 0, O(shokenHaichi), "tab8", nullptr},
        {"G_srekka", "劣化度", "Brekka", "Mrekka", "印刷は７行まで", 7, 0, O(shokenRekka), "tab8", nullptr},
        {"G_ssonota", "その他", "Bsonota", "Msonota", "印刷は７行まで", 7, 0, O(shokenSonota), "tab8", SonotaChoices},
    };
    for (const Shoken& s : shoken) {
        // s.memo is a const char*, so comparing through std::string compares the text rather than
        // the pointer. The note is added to tab8 ahead of the 劣化度 group.
        if (s.memo == std::string("Mrekka"))
            t.Label("ボタンを押すと、「劣化あり」とした部位を列記しますので、劣化事象を簡潔に追記・編集して下さい。",
                    s.tab, NEW_LINE);
        t.Group(s.group, s.caption, s.tab);
        t.Label(s.lines, s.group);
        // 地盤, 壁配置 and 劣化度 pass nullptr and so get no choice rows.
        if (s.choices)
            s.choices(t, s.group);
        // The button stands left of its memo.
        t.Button(s.button, "所見記入", s.group, NEW_LINE);
        // Each memo starts with SHOKEN_PROMPT and is 500 px wide, and it then takes its two print
        // counts from its entry in shoken.
        GaiyouRow& memo = t.Memo(s.memo, SHOKEN_PROMPT, s.group, s.f, 500, GAIYOU_MEMO_LINES, PLAIN);
        memo.printLines = s.printLines;
        memo.reprintLines = s.reprintLines;
        // As with the その他 memos, a named empty label follows each findings memo on a new line.
        t.Label("", s.group, NEW_LINE | WIDE, Name(PrintedLinesLabel(s.memo)));
    }
}

} // namespace gaiyou2_rows
