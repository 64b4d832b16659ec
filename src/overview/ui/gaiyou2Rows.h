// The helpers of the overview dialog's control table: field references and row makers.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "overview/gaiyou2Form.h"
#include "overview/ui/gaiyou2.h"
#include "state/Document.h"

namespace gaiyou2_rows {

inline FieldRef Ref(int& v) {
    return {&v, nullptr, nullptr, 0};
}
inline FieldRef Ref(double& v) {
    return {nullptr, &v, nullptr, 0};
}
template <std::size_t N> FieldRef Ref(char16_t (&v)[N]) {
    return {nullptr, nullptr, v, N};
}

#define O(f) [](Document& d, int) { return Ref(d.overview.f); }
#define P(f) [](Document& d, int p) { return Ref(d.model.f[p]); }
#define OP(f) [](Document& d, int p) { return Ref(d.overview.f[p]); }
#define FIVE(f)                                                                                                        \
    { O(f[0]), O(f[1]), O(f[2]), O(f[3]), O(f[4]) }

using K = ControlKind;

// Names built from a stem and a number live as long as the table.
inline const char* Name(const std::string& name) {
    static std::deque<std::string> names;
    return names.emplace_back(name).c_str();
}

struct Rows {
    std::vector<GaiyouRow> rows;

    GaiyouRow& Add(GaiyouRow row) { return rows.emplace_back(row); }
    GaiyouRow& Group(const char* name, const char* caption, const char* parent) {
        return Add({name, K::Group, caption, parent, NEW_LINE});
    }
    // A row of its own for a radio group, so that its radios exclude only each other.
    GaiyouRow& Panel(const char* name, const char* parent, unsigned state = NEW_LINE) {
        return Add({name, K::Panel, "", parent, state});
    }
    GaiyouRow& Label(const char* caption, const char* group, unsigned state = PLAIN, const char* name = "") {
        return Add({name, K::Label, caption, group, state});
    }
    GaiyouRow& Edit(const char* name, const char* group, FieldOf f, int maxLength = 0, Coding c = Coding::Text,
                    unsigned state = PLAIN) {
        GaiyouRow& r = Add({name, K::Edit, "", group, state, f, c});
        r.maxLength = maxLength;
        return r;
    }
    GaiyouRow& Combo(const char* name, const char* items, const char* group, FieldOf f, unsigned state = PLAIN) {
        return Add({name, K::Combo, items, group, state | EDITABLE, f, Coding::Text});
    }
    GaiyouRow& Index(const char* name, const char* items, const char* group, FieldOf f, Coding c = Coding::Index) {
        return Add({name, K::Combo, items, group, PLAIN, f, c});
    }
    GaiyouRow& Radio(const char* name, const char* caption, const char* group, FieldOf f, int code,
                     Coding c = Coding::Code, Tint tint = Tint::None) {
        GaiyouRow& r = Add({name, K::Radio, caption, group, PLAIN, f, c, code});
        r.tint = tint;
        return r;
    }
    // A group of radios coded 0, 1, 2, …; the last takes every other value when last is Others.
    void Radios(std::initializer_list<std::pair<const char*, const char*>> radios, const char* group, FieldOf f,
                Coding last = Coding::Code, Tint tint = Tint::None, int preset = NO_PRESET) {
        int code = 0;
        const int n = static_cast<int>(radios.size());
        for (const auto& [name, caption] : radios) {
            GaiyouRow& r = Radio(name, caption, group, f, code, code == n - 1 ? last : Coding::Code, tint);
            if (code == 0)
                r.preset = preset;
            ++code;
        }
    }
    GaiyouRow& Check(const char* name, const char* caption, const char* group, FieldOf f, Coding c = Coding::Bool,
                     int code = 0, unsigned state = PLAIN) {
        return Add({name, K::Check, caption, group, state, f, c, code});
    }
    GaiyouRow& Memo(const char* name, const char* initial, const char* group, FieldOf f, int widthPx, int lines = 0,
                    unsigned state = NEW_LINE) {
        GaiyouRow& r = Add({name, K::Memo, initial, group, state, f, Coding::Text});
        r.memoWidth = widthPx;
        r.memoLines = lines;
        return r;
    }

    // The findings tabs' own controls: no field loads or stores them, so they keep their state for the run.
    GaiyouRow& Button(const char* name, const char* caption, const char* group, unsigned state = PLAIN) {
        return Add({name, K::Button, caption, group, state});
    }
    void Choices(std::initializer_list<std::pair<const char*, const char*>> radios, const char* group) {
        for (const auto& [name, caption] : radios)
            Add({name, K::Radio, caption, group});
    }
    GaiyouRow& Box(const char* name, const char* caption, const char* group, unsigned state = PLAIN) {
        return Add({name, K::Check, caption, group, state});
    }
    GaiyouRow& List(const char* name, const char* items, const char* group) {
        return Add({name, K::Combo, items, group, EDITABLE});
    }
};

inline const char* const TABS[] = {"現地調査表 No.1-1", "No.1-2", "No.2-1", "No.2-2", "No.2-3", "No.3-1", "No.3-2",
                                   "所見(1)",           "所見(2)"};

inline constexpr const char* ERAS = "|西暦|明治|大正|昭和|平成|令和";
inline constexpr const char* MOKUSHI_PLACES =
    "|台所床下収納|１階洋室クローゼット床下点検口|西側基礎の人通口|浴室点検口|１階和室押入天袋|２階廊下小屋裏点検口|"
    "台所床下収納等の床下が目視できる箇所がなかったため|台所床下収納があったが、容易に脱着ができないものであったため|"
    "和室の天袋が釘で固定されていたため|和室の押入の荷物を動かすことが困難であったため|"
    "和室の押入があったが、申込者の要望により調査不可であったため";
inline constexpr const char* FUKIZAI =
    "|金属板|化粧スレート|厚形スレート|焼成粘土瓦|焼成粘土瓦土葺き|化粧スレート＋金属板（二重葺き）";
inline constexpr const char* KEITAI =
    "|一体跳ね出し型|半自立外付け型（軽い材質）|半自立外付け型（重い材質）|自立外付け型|"
    "屋根載せ外付け型|半自立・屋根載せ外付け型（軽い材質）|半自立・屋根載せ外付け型（重い材質）|"
    "一体・一部跳ね出し型|屋根一体・柱付き型";
inline constexpr const char* GAI_SHITAJI =
    "|木ずり下地モルタル塗り壁|ラスシートモルタル塗り|土塗り壁|窯業系サイディング|"
    "金属系サイディング|金属板|木ずり釘打ち|下見板･縦羽目板|石膏ボード|ラスボード|"
    "下地用合板（ラスカット）|構造用合板|合板3mm以上";
inline constexpr const char* GAI_SHIAGE =
    "|なし（工法のまま）|タイル|漆喰|塗装|サイディング|モルタル|クロス|石膏プラスター|京壁";
inline constexpr const char* NAI_SHITAJI = "|モルタル塗り壁|石膏ボード9mm以上|合板3mm以上|石膏ﾗｽﾎﾞｰﾄﾞ7mm";
inline constexpr const char* NAI_SHIAGE = "|なし（工法のまま）|タイル|漆喰|塗装|石膏プラスター|京壁|クロス|"
                                          "モルタル（工法（下地）がモルタル塗り壁の場合を除く）|繊維塗り壁";
inline constexpr const char* YOKU_SHITAJI = "|モルタル塗り壁|木ずり釘打ち";
inline constexpr const char* YOKU_SHIAGE = "|なし（工法のまま）|タイル|吹付塗装|石膏プラスター|ユニットバス";
inline constexpr const char* SHOKEN_PROMPT = "左の所見記入ボタンを押して下さい。";
inline constexpr const char* HANKAKU = "←半角数字";

// What the number and date edits accept as typed; full-width digits and point too, as an input method gives them.
inline constexpr const char* KOSU_TYPED = "[0-9０-９]{0,5}";                        // the house file keeps five digits
inline constexpr const char* AREA_TYPED = "[0-9０-９]{0,6}([.．][0-9０-９]{0,2})?"; // shown with two decimals
inline constexpr const char* MONTH_TYPED = "([0０]?[1-9１-９]|[1１][0-2０-２])?";
inline constexpr const char* DAY_TYPED = "([0０]?[1-9１-９]|[12１２][0-9０-９]|[3３][01０１])?";

// The rows of tab No.2-1, of tabs No.2-2 to No.3-1 and of tabs No.3-2 to 所見(2).
void Tab2(Rows& t);
void Tabs3To5(Rows& t);
void Tabs6To8(Rows& t);

} // namespace gaiyou2_rows
