// The findings (所見) that the diagnostician sends to the city: standard paragraphs composed from the overview
// dialog's answers as it shows them, a few choices of the findings tabs and the results of 現況.
#pragma once

#include <string>

#include "state/Overview.h"

struct Document;
class MainWindowPort;

// The composers, one per findings memo, in the order of their buttons.
enum ShokenKind {
    SHOKEN_JIBAN,   // 地盤
    SHOKEN_CHIKEI,  // 地形
    SHOKEN_KISO,    // 基礎
    SHOKEN_TSUYOSA, // 強さ
    SHOKEN_HAICHI,  // 壁配置
    SHOKEN_REKKA,   // 劣化度
    SHOKEN_SONOTA,  // その他
    SHOKEN_SUJIKAI, // 筋かい 想定内容
    SHOKEN_KINDS
};

constexpr int TSUYOSA_BOXES = 6;    // 構造上の弱点 Ctsuyosa2..7
constexpr int SONOTA_CASES = 19;    // 事例 Csonota1..5, Csonota51, Csonota6..18, in that order
constexpr int KISO_NAME_CHARS = 31; // a foundation name as the paragraph takes it

// Which radio of a group is checked: its position in the group, or UNCHECKED; for a list, the position or UNCHECKED.
constexpr int UNCHECKED = -1;

struct ShokenInputs {
    // The survey answers as the dialog shows them, not yet confirmed by OK.
    int jiban = UNCHECKED;        // Ejiban0..2: 良い, 普通, 悪い
    int chikei = UNCHECKED;       // Echikei0..1: 平坦・普通, がけ地・急斜面
    int kaisuu = UNCHECKED;       // Ekaisu1..3: 平屋, ２階建, ３階建
    bool fukinuke = false;        // Enanjaku2 吹抜け 有
    int kisoKeishiki = UNCHECKED; // Ekisok0..3: 鉄筋コンクリート, 無筋コンクリート, 玉石基礎, その他
    int ashigatame = UNCHECKED;           // Ekisoa0..1: 足固め 無, 有
    bool rekka[REKKA_KOUMOKU_COUNT] = {}; // the 有 radio of each deterioration item

    // The findings tabs' own choices.
    int chikeiKind = UNCHECKED; // Rchikei1..4: 無し（平坦）, 無し（ほぼ平坦）, 擁壁あり, がけあり
    int chikeiPlace = UNCHECKED; // Rchikei5..6: 敷地内, 敷地周辺
    int kisoForm = 0; // Rkiso1..4: 通常, 基礎形式が複数の場合, 資料・ヒヤリングより想定, 調査不可
    std::u16string kisoMain, kisoOther; // the texts Ckiso1 and Ckiso2 show
    int kisoMainPos = UNCHECKED;        // the list position whose item is Ckiso1's text; UNCHECKED for a typed text
    int yuukinPos = UNCHECKED;          // the same for 有筋の判断根拠 Cyuukin
    int kiretsu = UNCHECKED;            // Rkiretsu1..3: 亀裂無し, 構造クラック, 軽微なひび割れ
    bool grayZone = false;              // CheckBox1 グレーゾーンの木造住宅
    bool tsuyosa[TSUYOSA_BOXES] = {};
    bool sonota[SONOTA_CASES] = {};
    int sujikai = UNCHECKED; // Rsu0..2: 図面の通り入力, 一部想定入力, 筋かい入力なし

    // 現況's results of the last calculation: [direction X, Y][storey 1, 2].
    double qw[2][2] = {}; // kN, loading variant 0
    double qr[2] = {};    // kN
    double eKfl[2][2] = {};
    double minScore = 0.0;
};

// The sentence of each 有筋の判断根拠 item, row = list position − 1.
extern const char16_t YUUKIN_KONKYO_TEXTS[8][128];
// The assumption of each 筋かい choice Rsu0..2.
extern const char16_t SUJIKAI_SOUTEI_TEXTS[3][256];

// The memo's whole new text: sentences joined with nothing; その他's two paragraphs joined by CR LF. A paragraph
// may be empty.
std::u16string ComposeShoken(ShokenKind kind, const ShokenInputs& in);

// Whether a composer reads 現況's results.
bool ShokenReadsResults(ShokenKind kind);

// Makes 現況's results current for the house on screen under the settings every commit forces: the chain runs for
// 現況 and then again for the plan on screen, whose floor values (kfl, the outline) keep only the last plan's. A
// broken grid is left to the next repaint, which puts it right and says so.
void CalcGenkyouForShoken(Document& doc, MainWindowPort& port);

// Copies 現況's results into the inputs.
void ReadGenkyouResults(const Document& doc, ShokenInputs& in);
