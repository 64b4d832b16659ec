// The hover's status-bar descriptions, one composition per input mode. Every lookup by a stored value is checked: a
// damaged file must not read past a name table, so a value outside its table prints "?".
#include "editor/HoverText.h"

#include <cstddef>
#include <string_view>

#include "grid/CalcDesumi.h"
#include "editor/Dkabe.h"
#include "editor/KabeNames.h"
#include "evaluation/NchiKanamono.h"
#include "model/ModelIndex.h"
#include "model/YukaKindTable.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "state/Document.h"

namespace {

using Text = std::u16string;
using Name = std::u16string_view;

constexpr Name UNKNOWN = u"?";
constexpr Name NASHI = u"無し"; // library row 0: no element

// By HashiraKind 1..3.
constexpr Name HASHIRA_KIND_NAME[3] = {u"管柱", u"通し柱(1-2)", u"通し柱(2-3)"};
// By HashiraRec::kanamono.
constexpr Name KANAMONO_NAME[3] = {u"釘打ち", u"ＶＰ", u"告示"};
// By HashiraRec::desumi: a column set by hand says so, whichever way it was set; the map's result follows it.
constexpr Name DESUMI_SETTING_NAME[3] = {u"自動", u"指定", u"指定"};
// By whether a storey stands above: 0 the top storey, 1 the ground storey of a two-storey part.
constexpr Name FLOOR_POSITION_NAME[2] = {u"最上階", u"２階建ての１階"};
constexpr Name ZAISHU_NAME[3] = {u"スギ", u"ヒノキ", u"ケヤキ"};
constexpr Name DANMEN_NAME[6] = {u"＜120mm", u"≧120mm", u"≧135mm", u"≧150mm", u"≧180mm", u"≧240mm"};
constexpr Name NCHI_KANAMONO_NAME[NCHI_KANAMONO_CLASSES] = {
    u"(い)カスガイ",
    u"(ろ)ＣＰＬ",
    u"(は)ＶＰ",
    u"(に)羽子板(釘なし)",
    u"(ほ)羽子板(釘あり)",
    u"(へ)Ｓ－ＨＤ１０",
    u"(と)Ｓ－ＨＤ１５",
    u"(ち)Ｓ－ＨＤ２０",
    u"(り)Ｓ－ＨＤ２５",
    u"(ぬ)Ｓ－ＨＤ１５×２",
    u"不可",
};
// By HashiraKeisanRec::hashiraOre.
constexpr Name BREAK_NOTE[2] = {u"", u"折損の可能性あり"};

template <std::size_t N> Name Lookup(const Name (&table)[N], int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? table[i] : UNKNOWN;
}

// A shared name lookup that answers an empty text for a value outside its list.
Name Known(Name name) {
    return name.empty() ? UNKNOWN : name;
}

// The name of an element library row; row 0 is no element.
template <class Row, std::size_t N> Name LibraryName(const Row (&rows)[N], int row) {
    if (row == 0)
        return NASHI;
    return row > 0 && static_cast<std::size_t>(row) < N ? Name(TextView(rows[row].meishou)) : UNKNOWN;
}

template <std::size_t N, std::size_t L> Name RowName(const char16_t (&rows)[N][L], int row) {
    return row >= 0 && static_cast<std::size_t>(row) < N ? Name(TextView(rows[row])) : UNKNOWN;
}

Text Ascii(const std::string& s) {
    return Text(s.begin(), s.end());
}

// "%W.Df", with '.' whatever the locale.
Text Fixed(double v, int width, int decimals) {
    return Ascii(FormatFixed(v, width, decimals));
}

// "%+W.0f": the sign is written for plus as well.
Text Signed(double v, int width) {
    std::string s = FormatFixed(v, 0, 0);
    if (s.empty() || s[0] != '-')
        s.insert(0, 1, '+');
    if (s.size() < static_cast<std::size_t>(width))
        s.insert(0, width - s.size(), ' ');
    return Ascii(s);
}

class Composer {
public:
    explicit Composer(const Document& doc)
        : doc_(doc), m_(doc.model), e_(doc.editor), p_(doc.editor.curPlan), f_(doc.editor.curFloor) {}

    Text Compose() const {
        switch (e_.inputMode) {
        case MODE_TOORISHIN:
            return Grid();
        case MODE_HASHIRA:
            return Has(m_.hashiraCount, e_.hoverIndex) ? Column(e_.hoverIndex) : Text();
        case MODE_KABE:
            return Has(m_.kabeCount, e_.hoverIndex) ? Wall(e_.hoverIndex) : Text();
        case MODE_YUKA:
            return Region(m_.yukaRect, m_.yukaRectCount, m_.yukaTri, m_.yukaTriCount);
        case MODE_YUKASHIYOU:
            return Region(m_.yukashiyouRect, m_.yukashiyouRectCount, m_.yukashiyouTri, m_.yukashiyouTriCount);
        case MODE_MOJI:
            if (!Has(m_.mojiCount, e_.hoverIndex))
                return {};
            return u"室名等　" + Points(m_.moji[p_][f_][e_.hoverIndex]) + u"　" +
                   Text(TextView(m_.moji[p_][f_][e_.hoverIndex].name));
        case MODE_SEN:
            return Has(m_.senCount, e_.hoverIndex) ? u"自由線　" + Points(m_.sen[p_][f_][e_.hoverIndex]) : Text();
        default:
            // Foundations are highlighted without a description, like the modes that have no hover.
            return {};
        }
    }

private:
    const Document& doc_;
    const Model& m_;
    const EditorState& e_;
    int p_, f_;

    bool Has(const CountTable& count, int i) const { return i >= 0 && i < count[p_][f_]; }

    Name X(int i) const { return OnGrid(i) ? Name(TextView(m_.toorishinXName[i])) : UNKNOWN; }
    Name Y(int j) const { return OnGrid(j) ? Name(TextView(m_.toorishinYName[j])) : UNKNOWN; }
    Text Point(int x, int y) const { return u"(" + Text(X(x)) + u"," + Text(Y(y)) + u")"; }

    template <class Rec> Text Points(const Rec& r) const {
        Text t = Point(r.x1, r.y1) + u"-" + Point(r.x2, r.y2);
        if constexpr (requires { r.x3; })
            t += u"-" + Point(r.x3, r.y3);
        return t;
    }

    // The X band names its left line first, the Y band its upper line (the higher index) first.
    Text Grid() const {
        const int k = e_.hoverIndex;
        switch (e_.toorishinMode) {
        case TOORISHIN_X_ADD:
        case TOORISHIN_X_CHANGE:
            if (k < 1 || k >= GRID_LINES)
                return {};
            return Text(e_.toorishinMode == TOORISHIN_X_ADD ? u"Ｘ座標追加　" : u"Ｘ座標変更　") + Text(X(k - 1)) +
                   u"," + Text(X(k)) + u"　間隔:" + Fixed(m_.toorishinX[k] - m_.toorishinX[k - 1], 5, 3);
        case TOORISHIN_Y_ADD:
        case TOORISHIN_Y_CHANGE:
            if (k < 1 || k >= GRID_LINES)
                return {};
            return Text(e_.toorishinMode == TOORISHIN_Y_ADD ? u"Ｙ座標追加　" : u"Ｙ座標変更　") + Text(Y(k)) + u"," +
                   Text(Y(k - 1)) + u"　間隔:" + Fixed(m_.toorishinY[k] - m_.toorishinY[k - 1], 5, 3);
        case TOORISHIN_LINE:
            // An X line runs along Y: changing or deleting it is announced as a Y-axis edit, and the other way.
            if (e_.hoverState == HOVER_SECOND)
                return u"Ｙ軸変更・消去　" + Text(X(k));
            return u"Ｘ軸変更・消去　" + Text(Y(k));
        default:
            return {};
        }
    }

    Text Column(int i) const {
        const HashiraRec& h = m_.hashira[p_][f_][i];
        const HashiraKeisanRec& k = doc_.eval.hashiraKeisan[p_][f_][i];
        Name corner = UNKNOWN, position = UNKNOWN;
        if (OnGrid(h.x) && OnGrid(h.y)) {
            const int code = doc_.grid.desumiMap[p_][f_][h.x][h.y];
            corner = DesumiCorner(code) ? u"出隅柱" : u"一般柱";
            position = FLOOR_POSITION_NAME[DesumiUnderRegion(code) ? 1 : 0];
        }
        const int method = doc_.overview.hikinukiKeisan;
        const double v = KanamonoValue(method, k.nchiX, k.nchiY, k.hikinukiX, k.hikinukiY);
        const int c = KanamonoClass(method, k.nchiX, k.nchiY, k.hikinukiX, k.hikinukiY);
        // danmenY 0 is "as in X"; else it counts from 1.
        const Name danmenY = h.danmenY == 0 ? Lookup(DANMEN_NAME, h.danmenX) : Lookup(DANMEN_NAME, h.danmenY - 1);
        return u"柱　" + Point(h.x, h.y) + u"   柱の種類:" + Text(Lookup(HASHIRA_KIND_NAME, h.shurui - 1)) +
               u"  金物仕様:" + Text(Lookup(KANAMONO_NAME, h.kanamono)) + u"  出隅柱:" +
               Text(Lookup(DESUMI_SETTING_NAME, h.desumi)) + u"(" + Text(corner) + u")　位置:" + Text(position) +
               u"　引き抜き力:" + Fixed(v, 5, 3) + u"　柱脚金物:" + Text(Lookup(NCHI_KANAMONO_NAME, c)) + u" 材種:" +
               Text(Lookup(ZAISHU_NAME, h.zaishu)) + u" 断面:" + Text(Lookup(DANMEN_NAME, h.danmenX)) + u"×" +
               Text(danmenY) + u"　劣化：" + Text(Known(RekkaName(h.rekka))) + u"　" +
               Text(Lookup(BREAK_NOTE, k.hashiraOre));
    }

    Name Brace(int suji) const {
        if (suji == 0)
            return NASHI;
        return suji > 0 && suji < SUJI_COMBO_COUNT ? LibraryName(m_.sujiYouso, SUJI_COMBO_ROWS[suji]) : UNKNOWN;
    }

    Text Wall(int i) const {
        const KabeRec& w = m_.kabe[p_][f_][i];
        const KabeKeisanRec& k = doc_.strength.kabeKeisan[p_][f_][i][KABE_CASE_BOTH];
        return u"壁　" + Points(w) + u"　壁の評価:" + Text(Known(KabeIchiName(k.kabeClass))) + u"　左上面材:" +
               Text(LibraryName(m_.menzaiYouso, w.menzai1)) + u"　右下面材:" +
               Text(LibraryName(m_.menzaiYouso, w.menzai2)) + u"　筋かい:" + Text(Brace(w.suji)) + u"　土壁:" +
               Text(LibraryName(m_.tsuchiYouso, w.tsuchi)) + u"　劣化:" + Text(Known(RekkaName(w.rekka))) + u"　位置:" +
               Text(Lookup(FLOOR_POSITION_NAME, k.endsUnderFloor)) + u"　基礎:" + Text(Known(KisoClassName(k.kiso)));
    }

    // A roof or floor region: the kind as the plan labels it, then each load and the pitch that is set.
    template <class Rec> Text YukaTail(const Rec& r) const {
        Text t = u"　仕様:" + Text(Known(YukaLabelName(r.shiyou)));
        if (r.kaju != 0.0)
            t += u"　積載荷重:" + Signed(r.kaju, 6);
        if (r.tsuika != 0.0)
            t += u"　追加荷重:" + Signed(r.tsuika, 6);
        if (r.koubai != 0.0)
            t += u" 勾配:" + Fixed(r.koubai, 5, 2) + u"/1.0";
        if (r.omosaValue != 0.0)
            t += u" 固定荷重:" + Fixed(r.omosaValue, 6, 2) + u"N/㎡";
        return t;
    }

    // A floor rigidity region: the code holds the 火打 row × 32 + the 仕様 row.
    template <class Rec> Text YukashiyouTail(const Rec& r) const {
        const int code = r.shiyouHiuchi;
        if (code < 0)
            return u"　仕様:?　火打ち:?";
        return u"　仕様:" + Text(RowName(m_.yukaShiyouMei, code % 32)) + u"　火打ち:" +
               Text(RowName(m_.hiuchiMei, code / 32));
    }

    // A rectangle or a triangle of the roof and floor regions or of the floor rigidity regions.
    template <class Rec> Text RegionText(const Rec& r) const {
        constexpr bool triangle = requires {
            r.x3;
        };
        const Text shape = triangle ? u"（三角形）　" : u"（矩形）　";
        if constexpr (requires { r.kaju; })
            return u"床" + shape + Points(r) + YukaTail(r);
        else
            return u"床剛性" + shape + Points(r) + YukashiyouTail(r);
    }

    template <class RectRec, class TriRec, int RectCap, int TriCap>
    Text Region(const ElementTable<RectRec, RectCap>& rects, const CountTable& rectCount,
                const ElementTable<TriRec, TriCap>& tris, const CountTable& triCount) const {
        if (e_.hoverState == HOVER_FIRST && Has(rectCount, e_.hoverIndex))
            return RegionText(rects[p_][f_][e_.hoverIndex]);
        if (e_.hoverState == HOVER_SECOND && Has(triCount, e_.hoverIndex2))
            return RegionText(tris[p_][f_][e_.hoverIndex2]);
        return {};
    }
};

} // namespace

std::string HoverText(const Document& doc) {
    const EditorState& e = doc.editor;
    if (e.hoverState != HOVER_FIRST && e.hoverState != HOVER_SECOND)
        return {};
    if (e.curPlan < 0 || e.curPlan >= PLAN_COUNT || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return {};
    return ToUtf8(Composer(doc).Compose());
}
