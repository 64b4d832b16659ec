// The deterioration view's table and texts, and its reading of the committed points.
#include "overview/Drekkado.h"

#include <iterator>

#include "engine/CalcDK.h"
#include "platform/Number.h"

namespace {

// The table as printed: 部位, 材料、部材等, 劣化事象; an item spans its rows.
constexpr DrekkadoRow ROWS[] = {
    {0, "屋根 葺き材", "金属板", "変退色、さび、さび穴、ずれ、めくれがある"},
    {0, "", "瓦・スレート", "割れ、欠け、ずれ、欠落がある"},
    {1, "樋", "樋・呼び樋", "変退色、さび、割れ、ずれ、欠落がある"},
    {2, "", "竪樋", "変退色、さび、割れ、ずれ、欠落がある"},
    {3, "外壁 仕上げ", "木製板、合板", "水浸み痕、こけ、割れ、抜け節、ずれ、腐朽がある"},
    {3, "", "窯業系ｻｲﾃﾞｨﾝｸﾞ", "こけ、割れ、ずれ、欠落、シール切れがある"},
    {3, "", "金属ｻｲﾃﾞｨﾝｸﾞ", "変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある"},
    {3, "", "ﾓﾙﾀﾙ", "こけ、0.3mm以上の亀裂、剥落がある"},
    {4, "露出した躯体", "", "水浸み痕、こけ、腐朽、蟻道、蟻害がある"},
    {5, "バルコニー 手すり壁", "木製板、合板", "水浸み痕、こけ、割れ、抜け節、ずれ、腐朽がある"},
    {5, "", "窯業系ｻｲﾃﾞｨﾝｸﾞ", "こけ、割れ、ずれ、欠落、シール切れがある"},
    {5, "", "金属ｻｲﾃﾞｨﾝｸﾞ", "変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある"},
    {6, "バルコニー", "外壁との接合部", "外壁面との接合部に亀裂、隙間、緩み、シール切れ・剥離がある"},
    {7, "バルコニー 床排水", "", "壁面を伝って流れている、または排水の仕組みが無い"},
    {8, "内壁 一般室", "内壁、窓下", "水浸み痕、はがれ、亀裂、カビがある"},
    {9, "内壁 浴室", "タイル壁", "目地の亀裂、タイルの割れがある"},
    {9, "", "タイル以外", "水浸み痕、変色、亀裂、カビ、腐朽、蟻害がある"},
    {10, "床 床面", "一般室", "傾斜、過度の振動、床鳴りがある"},
    {11, "", "廊下", "傾斜、過度の振動、床鳴りがある"},
    {12, "床 床下", "", "基礎の亀裂や床下部材に腐朽、蟻道、蟻害がある"},
};

// Filled by position, so the order must match DrekkadoTexts' fields from caption to note.
constexpr DrekkadoTexts TEXTS = {
    "劣化度の確認",
    "部位",
    "材料、部材等",
    "劣化事象",
    "存在点数",
    "劣化点数",
    "合計",
    "劣化度による低減係数",
    "Ｄ＝１－（劣化点数／存在点数）＝",
    "ここでは劣化度入力を変更出来ません。 概要の方で変更して下さい。",
};

} // namespace

std::span<const DrekkadoRow> DrekkadoRows() {
    return ROWS;
}

const DrekkadoTexts& DrekkadoText() {
    return TEXTS;
}

DrekkadoView DrekkadoViewOf(Overview& o) {
    DrekkadoView view{};
    int s = 0;
    int d = 0;
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k) {
        // Existence and deterioration are each judged by nonzero points, not by sign.
        const bool exists = o.sonzaiTensuu[k] != 0;
        view.items[k] = {exists, exists, exists && o.rekkaTensuu[k] != 0};
        // Both sums add the raw points of every item, including deterioration points of an item
        // whose existence points are 0.
        s += o.sonzaiTensuu[k];
        d += o.rekkaTensuu[k];
    }
    // "%3i" pads to three columns, e.g. 20 becomes " 20".
    view.rssum = FormatInt(s, 3);
    view.rrsum = FormatInt(d, 3);
    // The factor is stored in rekkadoView even when the sum is 0 or less and the text below shows
    // "-.--".
    o.rekkadoView = RekkaKeisuu(o);
    view.rekkakeisu = s > 0 ? FormatFixed(o.rekkadoView, 5, 2) : "-.--";
    return view;
}
