// The findings composers: each picks its standard sentences by the answers, the findings choices and 現況's results
// and joins them without separators.
#include "overview/Shoken.h"

#include <iterator>

#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "grid/Toorishin.h"
#include "overview/gaiyou2.h"
#include "platform/Text.h"
#include "state/Document.h"

const char16_t YUUKIN_KONKYO_TEXTS[8][128] = {
    u"確認通知書（図面）に鉄筋の記載があったため、基礎に鉄筋が入っていると診断しました。",
    u"住宅金融公庫の融資を受けて建築されており、建築時に基礎配筋の中間検査を受検していたため、基礎に鉄筋が入っていると"
    u"診断しました。",
    u"建築時の施工写真により基礎に鉄筋が入っていると診断しました。",
    u"床下リフォーム等により掘削された基礎の人通口から鉄筋が見えたので、基礎に鉄筋が入っていると診断しました。",
    u"床下換気口から鉄筋が見えたので、基礎に鉄筋が入っていると診断しました。",
    u"鉄筋探査機での調査により、基礎に鉄筋が入っていると診断しました。",
    u"診断時のヒアリングにより、基礎に鉄筋が入っていると診断しました。",
    u"■■■（客観性のある根拠を簡潔に）により、基礎に鉄筋が入っていると診断しました。",
};

const char16_t SUJIKAI_SOUTEI_TEXTS[3][256] = {
    u"図面のとおりであると想定しました。",
    u"目視確認できなかった部分について、建築物外周の出隅に筋かいがあると想定しました。",
    u"複数箇所で筋かいを目視調査した結果、目視できた筋かいが有効に働いていない可能性があった為、全ての筋かいを耐力なし"
    u"と想定しました。",
};

namespace {

using Text = std::u16string;

template <std::size_t N> std::u16string_view Row(const char16_t (&row)[N]) {
    return TextView(row);
}

// 地盤: 良い, 普通, else 悪い (also with no answer).
constexpr const char16_t* JIBAN_TEXTS[3] = {
    u"良い地盤であると思われます。",
    u"普通の地盤であると思われます。耐震改修の際には、補強計画をたてる設計者が再度地盤状況の確認を行うことをお勧めし"
    u"ます。",
    u"悪い地盤である可能性がありますので、耐震改修の際には補強計画をたてる設計者が再度調査を行ってください。悪い地盤で"
    u"ある場合には、大地震時の大きな揺れに耐えられるように、壁の補強を多めに行う等を検討する必要があります。",
};

// 地形 平坦・普通, by the kind Rchikei1..4.
constexpr const char16_t* CHIKEI_HEITAN_TEXTS[4] = {
    u"建物敷地の地形は平坦です。",
    u"建物敷地の地形はほぼ平坦です。",
    u"建物敷地の地形はほぼ平坦ですが、建物に近接した擁壁があります。耐震改修の際には、補強計画をたてる設計者が擁壁の安"
    u"全性について確認する必要があります。",
    u"建物敷地の地形はほぼ平坦ですが、建物に近接したがけがあります。耐震改修の際には、補強計画をたてる設計者ががけの安"
    u"全性について確認する必要があります。",
};

// 地形 がけ地・急斜面, [place 敷地内, 敷地周辺][kind 擁壁, がけ].
constexpr const char16_t* CHIKEI_GAKE_TEXTS[2][2] = {
    {u"建物敷地内に擁壁があります。耐震改修の際には、補強計画をたてる設計者が擁壁の安全性について確認する必要があります"
     u"。",
     u"建物敷地内にがけがあります。耐震改修の際には、補強計画をたてる設計者ががけの安全性について確認する必要があります"
     u"。"},
    {u"建物敷地周辺に擁壁があります。耐震改修の際には、補強計画をたてる設計者が擁壁の安全性について確認する必要があり"
     u"ます。",
     u"建物敷地周辺にがけがあります。耐震改修の際には、補強計画をたてる設計者ががけの安全性について確認する必要があり"
     u"ます。"},
};

// The foundation name lists of Ckiso1: positions 3 and 4 are the plain-concrete foundations.
constexpr int MUKIN_NUNO = 3, MUKIN_BETA = 4;

constexpr const char16_t* KISO_ASSUMED_TEXTS[2] = {
    u"鉄筋コンクリート布基礎と判断できる新築当初の設計図書や工事写真等が無いため、無筋コンクリート布基礎と想定して診断"
    u"しました。",
    u"鉄筋コンクリートべた基礎と判断できる新築当初の設計図書や工事写真等が無いため、無筋コンクリートべた基礎と想定して"
    u"診断しました。",
};

// The crack sentence by Rkiretsu1..3; 亀裂無し has a continuing form for the plain-concrete foundations.
constexpr const char16_t* KIRETSU_TEXTS[3] = {
    u"亀裂がなく、健全な状態と思われます。",
    u"■■■に亀裂があります。",
    u"軽微なひび割れがありますが、構造的に影響があるものではありません。",
};

// 強さ and 壁配置: [平屋][storey 1 sufficient] and, for two storeys, [storey 1][storey 2] (0 not, 1 sufficient).
constexpr const char16_t* TSUYOSA_HIRAYA_TEXTS[2] = {
    u"壁の量は不足しています。耐震改修の際には、大地震に耐えられるように、壁の補強を行う必要があります。",
    u"十分な壁の量があります。",
};
constexpr const char16_t* TSUYOSA_TEXTS[2][2] = {
    {u"１階及び２階ともに壁の量が不足しています。耐震改修の際には、大地震に耐えられるように、壁の補強を行う必要があり"
     u"ます。",
     u"２階は十分な壁の量がありますが、１階の壁の量は不足しています。耐震改修の際には、大地震に耐えられるように、壁の"
     u"補強を行う必要があります。"},
    {u"１階は十分な壁の量がありますが、２階の壁の量は不足しています。耐震改修の際には、大地震に耐えられるように、壁の"
     u"補強を行う必要があります。",
     u"１階及び２階ともに十分な壁の量があります。"},
};
constexpr const char16_t* FUKINUKE_TEXT =
    u"大きな吹抜けがあります。耐震改修の際には、大地震時にねじれが起こらないように、壁の配置や床の補強等を検討する必要"
    u"があります。";
constexpr const char16_t* TSUYOSA_BOX_TEXTS[TSUYOSA_BOXES] = {
    // ２階の隅柱直下に１階の柱なし
    u"２階の隅柱の直下に１階の柱がありません。耐震改修の際には、大地震時の力が上下階に伝わるように、壁の補強や新設等の"
    u"検討が必要になります。",
    // 下屋の境目に１階の壁なし
    u"下屋の境目に１階の壁がありません。耐震改修の際には、大地震時の力が上下階に伝わるように、壁の補強や新設等の検討が"
    u"必要になります。",
    // 増築及びリフォーム工事時の柱抜き取り
    u"増築（リフォーム）工事の際に柱を抜いたと思われる箇所があります。耐震改修の際には、大地震時に構造上の弱点とならな"
    u"いよう、詳細な調査及び補強の検討を行う必要があります。",
    // ２階の突出（オーバーハング）
    u"２階が１階より突出している部分があります。耐震改修の際には、大地震時の力が上下階に伝わるように、突出部分の直下の"
    u"壁の補強や新設等の検討が必要になります。",
    // 独立柱
    u"２階を支える柱で周囲に壁がないものがあります。耐震改修の際には、大地震時の力に柱が耐えられるように、壁の新設等を"
    u"検討する必要があります。",
    // その他
    u"■■■（構造上の弱点を簡潔に）となっています。耐震改修の際には、大地震時に、■■■（構造上の弱点に対する対策方法を"
    u"簡潔に）。",
};

constexpr const char16_t* HAICHI_HIRAYA_TEXTS[2] = {
    u"壁の配置が偏っています。耐震改修の際には、大地震時にねじれが発生しないように、壁の新設及び補強を行う必要がありま"
    u"す。",
    u"壁がバランスよく配置されています。耐震改修の際には、壁のバランスを崩さぬように壁の補強を行う必要があります。",
};
constexpr const char16_t* HAICHI_TEXTS[2][2] = {
    {u"１階及び２階ともに壁の配置が偏っています。耐震改修の際には、大地震時にねじれが発生しないように、壁の新設及び補強"
     u"を行う必要があります。",
     u"２階の壁はバランスよく配置されていますが、１階の壁の配置が偏っています。耐震改修の際には、大地震時にねじれが発生"
     u"しないように、壁の新設及び補強を行う必要があります。"},
    {u"１階の壁はバランスよく配置されていますが、２階の壁の配置が偏っています。耐震改修の際には、大地震時にねじれが発生"
     u"しないように、壁の新設及び補強を行う必要があります。",
     u"１階及び２階ともに壁がバランスよく配置されています。耐震改修の際には、壁のバランスを崩さぬように壁の補強を行う必"
     u"要があります。"},
};

// 劣化度: the tag of each deterioration item, then one of the two closings.
constexpr const char16_t* REKKA_TAGS[REKKA_KOUMOKU_COUNT] = {
    u"【屋根】",
    u"【樋】",
    u"【竪樋】",
    u"【外壁】",
    u"【露出した躯体】",
    u"【バルコニー手すり壁】",
    u"【バルコニー外壁面との接合部】",
    u"【バルコニー床排水】",
    u"【一般室内壁】",
    u"【浴室】",
    u"【一般室床】",
    u"【廊下床】",
    u"【基礎床下部材】",
};
constexpr const char16_t* REKKA_NONE_TEXT =
    u"確認できる劣化はありませんでした。今後も建物の維持管理を行い、建物を健全な状態に保ってください。";
constexpr const char16_t* REKKA_FOUND_TEXT =
    u"劣化の場所と部位及び劣化事象を書く。耐震改修の際には、詳細な調査を行うとともに、劣化の補修を検討してください。";

constexpr const char16_t* SONOTA_TEXTS[SONOTA_CASES] = {
    // 混構造（一部鉄骨）
    u"■■■に一部鉄骨が使用されていますが、木造とみなして診断を行いました。耐震改修の際には、補強計画をたてる設計者が詳"
    u"細な調査及び検討を行い、補助金の対象となるか市に相談してください。",
    // スキップフロア
    u"建物がスキップフロアになっています。耐震改修の際には、補強計画をたてる設計者が詳細な調査及び検討を行い、補強方法"
    u"について市に相談してください。",
    // 天井高さ1.4m超の小屋裏物置
    u"天井高さが1.4mを超えている小屋裏物置がありますので、耐震改修の際には、事前に補助金の対象となるか市に相談して下さ"
    u"い。",
    // 上部構造評点≧1.0
    u"上部構造評点が1.0以上ですので、今後も建物の維持管理を行い、健全な状態を保ってください。",
    // Ｑu＞Ｑｒ(劣化)
    u"十分な壁の量がありますが、劣化により上部構造評点が1.0未満となっています。劣化部分の補修を検討して下さい。",
    // Ｑu＞Ｑｒ(配置)
    u"十分な壁の量がありますが、壁の配置が偏っているため上部構造評点が1.0未満となっています。耐震改修の際には、バランス"
    u"よく壁を新設及び補強する必要があります。",
    // 屋根に太陽熱温水器
    u"屋根に太陽熱温水器が設置されています。耐震改修の際には、補強計画をたてる設計者が、その荷重を考慮した地震力で壁の"
    u"補強を検討するとともに、屋根がその荷重に耐えられる構造であるか調査を行う必要があります。",
    // 構造上複数棟
    u"建物が構造上２棟に分かれるので、２つに分けて計算を行なっています。",
    // 増築で複数棟
    u"建物が構造上２棟に分かれており、その一方が平成12年5月以降の増築であるため、■■■■年新築の部分のみ診断をしていま"
    u"す。耐震改修の際には、新築当時の部分とそう地区部分の接合部について検討を行う必要があります。",
    // 仕口金物不良
    u"柱・土台・筋かいの仕口の緊結が良くないため、耐震改修の際には、大地震時には建築物全体の揺れを基礎まで伝えることが"
    u"出来るよう、金物の設置を行う必要があります。",
    // 仕口金物不足
    u"柱と土台をつなぐ金物が不足しています。耐震改修の際には、大地震時に柱が土台から抜け出ないように、金物の設置を行う"
    u"必要があります。",
    // 仕口金物なし
    u"梁と柱の接合部がほぞのみです。耐震改修の際には、大地震時に梁が抜け落ちないように、金物の設置を行う必要があります"
    u"。",
    // 火打ちなし
    u"２階の床に火打ち材が無く、床材は合板でないため、床組の強さが不足しています。",
    // 大きな吹抜け
    u"２階床に大きな吹抜けがあります。耐震改修の際には、大地震時にねじれが起こらないように、壁の配置や床の補強等を検討"
    u"する必要があります。",
    // オーバーハング
    u"２階が１階より突出している部分（オーバーハング）があります。耐震改修の際には、大地震時の力が上下階に伝わるように"
    u"、突出部分の直下の壁の補強や新設等の検討が必要になります。",
    // 独立柱
    u"２階を支える柱で周囲に壁がないものがあります。耐震改修の際には、大地震時の力に柱が耐えられるように、壁の新設等を"
    u"検討する必要があります。",
    // その他
    u"■■■（構造上の弱点を簡潔に）となっています。耐震改修の際には、■■■（構造上の弱点に対する対策方法を簡潔に）。",
    // 影響がある地下車庫
    u"耐震改修の際に地下車庫の安全性について補強計画をたてる設計者が確認する必要があります。",
    // グレーゾーンの木造住宅(要編集の場合あり)
    u"昭和56年６月から平成12年５月末までの期間に着工された住宅は、断熱材等の影響で目視調査不可の部分が多く、現状と診断"
    u"結果に違いが生じる可能性があります。耐震改修の際には、補強計画をたてる設計者が詳細な調査及び検討を行う必要があり"
    u"ます。",
};
constexpr const char16_t* SEIMITSU_TEXT = u"より精密な診断を行い、耐震改修等を行うことをお勧めいたします。";

// A storey has enough walls when neither direction's strength is below the required one; a value that is not a
// number compares as not below.
bool Sufficient(const ShokenInputs& in, int storey) {
    return !(in.qw[0][storey] < in.qr[storey]) && !(in.qw[1][storey] < in.qr[storey]);
}

bool Balanced(const ShokenInputs& in, int storey) {
    return !(in.eKfl[0][storey] < 1.0) && !(in.eKfl[1][storey] < 1.0);
}

// A foundation name as the paragraph holds it: at most 31 characters.
Text KisoName(const std::u16string& shown) {
    char16_t name[KISO_NAME_CHARS + 1];
    CopyText(name, shown);
    return Text(TextView(name));
}

Text Jiban(const ShokenInputs& in) {
    return in.jiban == 0 || in.jiban == 1 ? JIBAN_TEXTS[in.jiban] : JIBAN_TEXTS[2];
}

Text Chikei(const ShokenInputs& in) {
    if (in.chikei == 0)
        return in.chikeiKind >= 0 && in.chikeiKind < 4 ? CHIKEI_HEITAN_TEXTS[in.chikeiKind] : u"";
    // Away from flat ground only a place together with a wall or a cliff says something.
    const int kind = in.chikeiKind - 2;
    if ((in.chikeiPlace == 0 || in.chikeiPlace == 1) && (kind == 0 || kind == 1))
        return CHIKEI_GAKE_TEXTS[in.chikeiPlace][kind];
    return u"";
}

Text Kiso(const ShokenInputs& in) {
    const Text main = KisoName(in.kisoMain), other = KisoName(in.kisoOther);
    const bool mukin = in.kisoMainPos == MUKIN_NUNO || in.kisoMainPos == MUKIN_BETA;
    Text p;
    switch (in.kisoForm) {
    case 0:
        p = u"基礎は" + main + u"基礎です。";
        if (mukin)
            p += in.grayZone ? KISO_ASSUMED_TEXTS[in.kisoMainPos - MUKIN_NUNO]
                             : u"建築時期から判断して鉄筋が入っていないと診断しました。";
        break;
    case 1:
        p = u"主な外周の基礎は" + main + u"基礎ですが、■■■部分が" + other + u"基礎です。";
        break;
    case 2:
        p = u"基礎は" + main + u"基礎と思われます。";
        break;
    case 3:
        p = u"外周及び床下ともに基礎の目視調査ができなかったため、その他の基礎としました。耐震改修の際には、詳細な調査"
            u"を"
            u"行う必要があります。";
        break;
    }
    // The reason for reinforcement counts only where the survey found reinforced concrete.
    if (in.kisoKeishiki == 0 && in.yuukinPos >= 1 && in.yuukinPos <= 8)
        p += Row(YUUKIN_KONKYO_TEXTS[in.yuukinPos - 1]);
    if (in.kiretsu == 0)
        // Past the second main position a sound foundation still wants reinforcing: the sentence runs on into the
        // advice below.
        p += in.kisoMainPos > 2 ? u"亀裂がなく、健全な状態と思われますが、" : KIRETSU_TEXTS[0];
    else if (in.kiretsu == 1 || in.kiretsu == 2)
        p += KIRETSU_TEXTS[in.kiretsu];
    if (in.kisoKeishiki == 0 && in.kiretsu == 1)
        p += u"耐震改修の際には、亀裂の補修を行うことが望ましいです。";
    if (in.kisoKeishiki == 0 && in.kiretsu == 2)
        p += u"幅0.3mm未満のひび割れがあるので、耐震改修の際には、補修を行うことが望ましいです。";
    if (in.kisoKeishiki == 1)
        p += u"耐震改修の際には、大地震時に基礎に働く力によって基礎が破断しないように、補強を検討する必要があります。";
    if (in.kisoKeishiki == 2 && in.ashigatame == 1)
        p += u"耐震改修の際には、大地震時に建物の揺れが地盤に伝わるようになっているか、詳細な検討が必要になります。";
    if (in.kisoKeishiki == 2 && in.ashigatame == 0)
        p += u"耐震改修の際には、大地震時に建物の揺れが地盤に伝わるように、基礎の新設や足固め等を行う必要があります。";
    if (in.kisoKeishiki == 3)
        p += u"耐震改修の際には、鉄筋コンクリート基礎の新設等を行う必要があります。";
    return p;
}

Text Tsuyosa(const ShokenInputs& in) {
    // 平屋 looks at storey 1 alone; two and three storeys (and no answer) at storeys 1 and 2.
    Text p =
        in.kaisuu == 0 ? TSUYOSA_HIRAYA_TEXTS[Sufficient(in, 0)] : TSUYOSA_TEXTS[Sufficient(in, 0)][Sufficient(in, 1)];
    if (in.fukinuke)
        p += FUKINUKE_TEXT;
    for (int k = 0; k < TSUYOSA_BOXES; ++k)
        if (in.tsuyosa[k])
            p += TSUYOSA_BOX_TEXTS[k];
    return p;
}

Text Haichi(const ShokenInputs& in) {
    return in.kaisuu == 0 ? HAICHI_HIRAYA_TEXTS[Balanced(in, 0)] : HAICHI_TEXTS[Balanced(in, 0)][Balanced(in, 1)];
}

Text Rekka(const ShokenInputs& in) {
    Text p;
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k)
        if (in.rekka[k])
            p += REKKA_TAGS[k];
    p += p.empty() ? REKKA_NONE_TEXT : REKKA_FOUND_TEXT;
    return p;
}

Text Sonota(const ShokenInputs& in) {
    Text p;
    for (int k = 0; k < SONOTA_CASES; ++k)
        if (in.sonota[k])
            p += SONOTA_TEXTS[k];
    // The second paragraph is its own line, empty when the house scores 1.0 or more.
    p += u"\r\n";
    if (in.minScore < 1.0)
        p += SEIMITSU_TEXT;
    return p;
}

Text Sujikai(const ShokenInputs& in) {
    return in.sujikai >= 0 && in.sujikai < 3 ? Text(Row(SUJIKAI_SOUTEI_TEXTS[in.sujikai])) : Text();
}

} // namespace

std::u16string ComposeShoken(ShokenKind kind, const ShokenInputs& in) {
    switch (kind) {
    case SHOKEN_JIBAN:
        return Jiban(in);
    case SHOKEN_CHIKEI:
        return Chikei(in);
    case SHOKEN_KISO:
        return Kiso(in);
    case SHOKEN_TSUYOSA:
        return Tsuyosa(in);
    case SHOKEN_HAICHI:
        return Haichi(in);
    case SHOKEN_REKKA:
        return Rekka(in);
    case SHOKEN_SONOTA:
        return Sonota(in);
    case SHOKEN_SUJIKAI:
        return Sujikai(in);
    case SHOKEN_KINDS:
        break;
    }
    return {};
}

bool ShokenReadsResults(ShokenKind kind) {
    return kind == SHOKEN_TSUYOSA || kind == SHOKEN_HAICHI || kind == SHOKEN_SONOTA;
}

void CalcGenkyouForShoken(Document& doc, MainWindowPort& port) {
    ForceOverviewSettings(doc.overview);
    if (CheckToorishin(doc.model).kind == TOORISHIN_BROKEN)
        return;
    CalcGenkyouOnce(doc);
    const int checkOnce = doc.editor.toorishinCheckOnce; // the small-gap notice is still due on screen
    Recalculate(doc, port);
    doc.editor.toorishinCheckOnce = checkOnce;
}

void ReadGenkyouResults(const Document& doc, ShokenInputs& in) {
    for (int storey = 0; storey < 2; ++storey) {
        for (int dir = 0; dir < 2; ++dir) {
            in.qw[dir][storey] = doc.strength.qw[dir][GENKYOU][storey][0];
            in.eKfl[dir][storey] = doc.eval.eKfl[dir][GENKYOU][storey][0];
        }
        in.qr[storey] = doc.strength.qr[GENKYOU][storey];
    }
    in.minScore = doc.eval.minScore[GENKYOU][0];
}
