// The diagnosis settings and the deterioration survey that the overview dialog edits, the reset restores and the
// data file stores.
#pragma once

constexpr int REKKA_KOUMOKU_COUNT = 13; // deterioration items
constexpr int QUARTER_SIDES = 4;        // a, b, イ, ロ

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
    double snowDepth; // m; 0 = no snow case
    int kisoShu = 2;  // KisoKind of the building
    int kisoKobetsu;  // 1 = foundation class per foundation element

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

    // Deterioration factors and floor settings that the evaluation reads.
    double dK = 1.0;       // 劣化度による低減係数 from the survey, at least 0.7; not in the data file
    double dKKaishu = 1.0; // the factor of the retrofit plans when kaishuRekkaMode is 1
    int yukaZai = 1;       // YukaZai 床材: 0 Ⅰ, 1 Ⅱ, 2 Ⅲ 火打ちなし, 3 Ⅲ 目視不可
    int yukaZaiKeep;       // stored beside yukaZai; no control sets it
    int fukinuke;          // 一辺４ｍ以上の吹抜け: 0 無, 1 有
    int yukaShiyouKobetsu; // 1 = the 床仕様 is entered per region
};
