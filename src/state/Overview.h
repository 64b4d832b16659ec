// The diagnosis settings, the building overview record (調査概要 and 現地調査表 with the findings) and the
// deterioration survey: what the overview dialog edits, the reset restores and the data file stores.
#pragma once

#include "state/Kinds.h"

constexpr int REKKA_KOUMOKU_COUNT = 13; // deterioration items
constexpr int QUARTER_SIDES = 4;        // a, b, イ, ロ
constexpr int ZOUCHIKU_ROWS = 5;        // 新築 and 増築等①..④
constexpr int NAIHEKI_ROWS = 5;         // 内壁 仕様①..⑤
constexpr int SONOTA_ROWS = 3;          // その他 rows 1..3

// ShindanKubun: 0, 1 診断士 (持家, 貸家・空家等); 2, 3 調査員 (持家, 貸家・空家等).
// TatemonoKeitai: 0 1戸建ての住宅, 1 長屋, 2 共同住宅.
// Nengou (era combo index): 0 blank, 1 西暦, 2 明治, 3 大正, 4 昭和, 5 平成, 6 令和.
// KensaZumi: 0 blank, 1 有, 2 不明, 3 無.  Mokushi: 0 目視可, 1 目視不可.
// KisoKeishiki: 0 鉄筋コンクリート, 1 無筋コンクリート, 2 玉石基礎, 3 その他.  Kiretsu: 0 無, 1 有, 2 軽微なひび割れ.
// YukaZai: 0 Ⅰ 構造用合板, 1 Ⅱ 火打ち＋荒床, 2 Ⅲ 火打ちなし, 3 Ⅲ 目視不可.

// One row of 内壁（一般室）.
struct NaihekiRec {
    char16_t shitaji[128]; // 工法（下地）
    char16_t shiage[128];  // 仕上げ
    int fumei;             // 1 = 不明
};

struct Overview {
    // Diagnosis settings.
    int shindanHou;    // ShindanHou: 1 精密診断法1, 2 一般診断法, 3 準ずる検証 (0 acts as 1)
    int shindanHouSub; // 0 whenever the engine runs
    int hitsuyouHou;   // HitsuyouHou 0..3, method of the required strength
    int banHou;        // BanHou: 0 偏心率法, 1 ４分割法
    int houhou;        // Houhou: 0 方法１, 1 方法２
    int qeHou;
    int yobiSettei;
    int yobiSettei2;
    int yobiSettei4;
    double z = 1.0; // seismic zone factor Z
    int jiban = 1;  // Jiban: 0 良い, 1 普通, 2 悪い
    int jibanNanjaku;
    int kongouKouzou;
    double snowDepth;     // m; 0 = no snow case
    int kisoShu = KISO_3; // KisoKind of the building
    int kisoKobetsu;      // 1 = foundation class per foundation element

    // Settings that no control sets: the reset and the data file give them their values.
    int kaberyouMensekiMode;
    int rekkaPercent = 100;
    int hikinukiKeisan; // 0 Ｎ値法, 1 変換Ｎ値法
    int kaishuRekkaMode;
    int sujikaiHoukou;
    int nanameKabe;
    int tairyokuNashiHenshin = 1; // also read as bits by the torsion shares
    int desumiAsTop;
    int juushinMode = 1;
    int setsugouRefine;
    int kabeBairitsuMode;
    int hashiraCombineMode;
    int yousoNashiZero;
    int reductionBlend;
    int tanpekiJogai = 1;

    // Stored area bases of the required wall amount, ㎡, [plan][floor] and per quarter side.
    double kaberyouMensekiInput[3][3];
    double regionKaberyouMensekiInput[QUARTER_SIDES][3][3];

    // Deterioration survey: 存在点数 and 劣化点数 per item.
    int sonzaiTensuu[REKKA_KOUMOKU_COUNT];
    int rekkaTensuu[REKKA_KOUMOKU_COUNT];
    int sonzaiTensuuEdit[REKKA_KOUMOKU_COUNT]; // the overview dialog's working copies; not stored
    int rekkaTensuuEdit[REKKA_KOUMOKU_COUNT];
    double dK = 1.0;       // 劣化度による低減係数 from the committed points (CalcDK); not stored
    double dKKaishu = 1.0; // the factor of the retrofit plans when kaishuRekkaMode is 1; nothing sets it
    double rekkadoView;    // the factor the deterioration view shows; not stored

    // Settings and reserved values that only the data file sets.
    int yobiSettei3;
    double yobiReal;
    int yukaZaiKeep; // keep flag of the floor material; no control sets it

    // ---- The building overview record 調査概要 (GaiyouRec). Texts hold at most size - 1 characters. ----
    // 対象建物物・対象者, 診断番号・診断士.
    char16_t shozaichi[128];     // 所在地
    char16_t shinseisha[128];    // 申請者(所有者), printed as "%s 邸"
    char16_t shinseishaTel[32];  // 連絡先
    int shindanKubun;            // ShindanKubun
    char16_t shindanBangou[17];  // 診断番号 (受付番号)
    char16_t shindanshiNo[32];   // 登録Ｎｏ．
    char16_t shindanshiMei[128]; // 診断士名
    char16_t shindanshiTel[16];  // 連絡先TEL
    char16_t shindanshiFax[128]; // 連絡先Mail 又は Fax
    char16_t chousainNo[32];     // 調査員No.
    char16_t shindanshiAddr[128];

    // 建築物概要.
    int fukusuu; // 0 １棟, 1 複数棟
    char16_t toumei[6];
    int tatemonoKeitai; // TatemonoKeitai
    int kosu = 1;       // 住宅部分の戸数
    int youto;          // bits: 1 店舗, 2 事務所, 4 他; 0 無
    char16_t youtoMei[16];
    int zouchiku;                      // 増築 0 無, 1 有
    int zouchikuYobi[3];               // reserved entries stored beside zouchiku
    int kenchikuNengou[ZOUCHIKU_ROWS]; // Nengou
    char16_t kenchikuNen[ZOUCHIKU_ROWS][10];
    int kenchikuNendai[ZOUCHIKU_ROWS]; // 0 年, 1 年代
    char16_t kenchikuTsuki[ZOUCHIKU_ROWS][10];
    int kakuninNengou[ZOUCHIKU_ROWS];
    char16_t kakuninNen[ZOUCHIKU_ROWS][10];
    char16_t kakuninTsuki[ZOUCHIKU_ROWS][10];
    char16_t kakuninBangou[ZOUCHIKU_ROWS][128]; // 建築確認番号
    int kakuninFumei[ZOUCHIKU_ROWS];
    int kensaZumi[ZOUCHIKU_ROWS]; // KensaZumi

    // No.1-2.
    int zouchikuMenseki[3];                     // per plan: 0 対象, 1 対象外
    int kongouKouzouTaishou[3];                 // per plan: 0, 1 対象, 2 対象外
    int zumenKouko;                             // bits: 1 建築確認以外の図面 有, 2 金融公庫融資 有
    char16_t chousaHouhou[128] = u"目視による"; // 現地調査方法
    char16_t chousaNen[10] = u"6";              // era digit, then the year right-aligned in 8 characters ("%1i%8s")
    char16_t chousaTsuki[10];
    char16_t chousaHi[10];
    int zumenShougou; // bits: 1 建築確認図面, 2 建築確認以外の図面, 4 無
    int chousaKasho;  // 0 全部屋・全戸調査済み, 1 一部調査不可
    char16_t chousaFukaBasho[128];
    char16_t jibanJoukyou[128]; // 地盤 悪い場合 状況
    int jibanTaisaku[3];        // 表層の地盤改良, 杭基礎, 特別な対策なし・不明
    int chikei;                 // 0 平坦・普通, 1 がけ地・急斜面
    char16_t chikeiJoukyou[128];
    int chikeiTaisaku[3]; // コンクリート擁壁, 石積み, 他
    int yukashitaMokushi; // Mokushi
    int tenjou1Mokushi;
    int tenjou2Mokushi; // 2 = neither radio checked
    int kabeMokushi;
    char16_t yukashitaRiyuu[128]; // 目視箇所又は目視不可理由
    char16_t tenjou1Riyuu[128];
    char16_t tenjou2Riyuu[128];
    char16_t kabeRiyuu[128];

    // No.2-1: foundation, floors, joints, roof, gutters.
    int kisoKeishiki = 1; // KisoKeishiki
    int kiretsu;          // Kiretsu
    int ashigatame;       // 柱脚足固めかつ底盤に緊結 0 無, 1 有
    char16_t rcKonkyo[128];
    char16_t kisoMemo[128];
    char16_t hibiKasho[128]; // 亀裂 場所
    int yukaZai = 1;         // YukaZai
    int fukinuke;            // 一辺４ｍ以上の吹抜け 0/1
    int yukaShiyouKobetsu;   // 1 = 床仕様 entered per region
    int kanamonoChuutou;     // 柱頭・柱脚 接合部 0 無, 1 有, 2 目視不可
    int kanamonoOukazai;     // 横架材と柱
    int kanamonoSujikai;     // 筋かい端部
    int setsugouShurui[3] = {0, 0, 1};
    char16_t yaneShiage1[128]; // 屋根 葺き材 １階
    char16_t yaneShiage2[128]; // ２階
    int yaneRekka;
    char16_t yaneRekkaBasho[128];
    char16_t yaneRekkaJoukyou[128];
    int toiRekka;
    int tatedoiRekka;

    // No.2-2: exposed frame, balconies, exterior walls.
    int roshutsu;      // 0 なし, 1 あり・劣化無, 2 あり・劣化有
    int barukoni;      // bits: 1 バルコニー, 2 外廊下等
    int barukoniRekka; // bits: 1 手すり壁, 2 外部との接合部
    int barukoniHaisui;
    char16_t barukoniKeitai[128];
    char16_t sotoroukaKeitai[128];
    char16_t gaihekiShitaji1[128];
    char16_t gaihekiShiage1[128];
    int gaihekiFumei1;
    char16_t gaihekiShitaji2[128];
    char16_t gaihekiShiage2[128];
    int gaihekiFumei2;
    int gaihekiRekka;
    char16_t gaihekiRekkaBasho[128];
    char16_t gaihekiRekkaJoukyou[128];

    // No.2-3: interior walls, bathroom.
    NaihekiRec naiheki[NAIHEKI_ROWS];
    int naihekiRekka;
    char16_t naihekiRekkaBasho[128];
    int yokushitsu; // 浴室 1 有, 0 無
    char16_t yokushitsuShitaji1[128];
    char16_t yokushitsuShiage1[128];
    int yokushitsuFumei1;
    char16_t yokushitsuShitaji2[128];
    char16_t yokushitsuShiage2[128];
    int yokushitsuFumei2;
    int yokushitsuRekka;

    // No.3-1: floors, braces, weight.
    int yukamenRekka;
    int roukaRekka;
    int dodai;              // 基礎床下部材 0, 1, 2
    int sujikaiMokushi = 2; // 0..2; 3 none checked
    int sujikaiKeisan = 2;  // 0..2; 3 none checked
    char16_t sujikaiSoutei[256];
    int tsuchiSujiChousa;        // 0..4
    int sujikaiZumenUmu;         // 0, 1; 2 none checked
    int sujikaiZumenShinrai = 3; // 0..2; 3 none checked
    int sujikaiSecchi = 4;       // 0..4; 5 none checked
    int koyaura;
    int koyauraJouken[4];
    int juuryouEikyou;
    char16_t juuryouEikyouNaiyou[128];

    // No.3-2 and the findings.
    char16_t sonotaMidashi[SONOTA_ROWS][80];
    char16_t sonotaHonbun[SONOTA_ROWS][512];
    char16_t shindanshiMemo[1024];
    char16_t shokenJiban[512];
    char16_t shokenChikei[512];
    char16_t shokenKiso[512];
    char16_t shokenTsuyosa[512];
    char16_t shokenHaichi[512];
    char16_t shokenRekka[1024];
    char16_t shokenSonota[1024];

    // The report lines of the memos, as each memo wraps its text (WrapMemoLines); rebuilt by every commit of the
    // overview, not stored; a memo with fewer lines leaves the rest empty.
    char16_t sujikaiSouteiLines[4][128];
    char16_t sonotaMidashiLines[SONOTA_ROWS][4][16];
    char16_t sonotaHonbunLines[SONOTA_ROWS][4][82];
    char16_t shindanshiMemoLines[14][80];
    char16_t shokenJibanLines[3][96];
    char16_t shokenChikeiLines[3][96];
    char16_t shokenKisoLines[5][96];
    char16_t shokenTsuyosaLines[5][96];
    char16_t shokenHaichiLines[3][96];
    char16_t shokenRekkaLines[7][96];
    char16_t shokenSonotaLines[7][96];
    // 地盤, 地形 and 基礎 again for the narrower column of report sheet 2.
    char16_t shokenJibanLines64[7][64];
    char16_t shokenChikeiLines64[6][64];
    char16_t shokenKisoLines64[10][64];

    // Fields no control edits.
    int teiHyouji = 1; // 1 prints the name as "%s 邸"
    int youtoJiyuu;    // 1 prints youtoJiyuuText as 建物用途
    char16_t youtoJiyuuText[128];

    // Reserved values that only travel from file to file.
    char16_t yobiText1[128];
    char16_t yobiText2[128];
    char16_t yobiText3[32];
    char16_t yobiText4[128];
    char16_t yobiText5[128];
    char16_t yobiText6[64];
    char16_t yobiText7[4][10];
    char16_t yobiText8[4][10];
    char16_t yobiText9[128];
    char16_t yobiText10[128];
    char16_t yobiText11[128];
    char16_t yobiText12[128];
    char16_t yobiText13[128];
    char16_t yobiNen[4][10];
    int yobiInt1, yobiInt2, yobiInt3, yobiInt4;
    int yobiInt5[4];
    int yobiInt6, yobiInt7, yobiInt8, yobiInt9, yobiInt10, yobiInt11, yobiInt12, yobiInt13;
};
