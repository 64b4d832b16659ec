/*
 * Checks WrapMemoLines, which breaks memo text into lines that fit a width in pixels. A half-width
 * character takes one 6 px cell, a full-width character or a surrogate pair takes two, and CR, LF
 * and CR LF each end a line. A line breaks after its last half-width blank, or else before the
 * first character that overflows. The second test checks a long all-full-width text line by line
 * and joins the lines back to the input.
 */
#include "platform/Canvas.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::u16string>;

// 60 px hold 10 half-width cells; 500 px 83 cells, so 41 full-width characters.
TEST(WrapMemoLinesTest, BreaksAsTheMemoShowsThem) {
    // Each case carries a name, which is printed with any failure so the failing case can be found
    // in the table.
    const struct Case {
        const char* name;
        std::u16string text;
        int widthPx;
        Lines lines;
    } cases[] = {
        {"empty", u"", 60, {}},
        {"CR LF", u"ab\r\ncd", 60, {u"ab", u"cd"}},
        {"LF alone", u"ab\ncd", 60, {u"ab", u"cd"}},
        {"CR alone", u"ab\rcd", 60, {u"ab", u"cd"}},
        {"LF CR is two breaks", u"ab\n\rcd", 60, {u"ab", u"", u"cd"}},
        {"an empty last line is no line", u"ab\r\n", 60, {u"ab"}},
        {"an empty line inside stays", u"ab\r\n\r\ncd", 60, {u"ab", u"", u"cd"}},
        {"a break alone is one empty line", u"\r\n", 60, {u""}},
        {"exactly full", u"abcdefghij", 60, {u"abcdefghij"}},
        {"after the last blank", u"ab cd efghij", 60, {u"ab cd ", u"efghij"}},
        {"no blank: before the overflowing character", u"abcdefghijkl", 60, {u"abcdefghij", u"kl"}},
        {"a full-width character that half fits moves", u"abcdefghiあ", 60, {u"abcdefghi", u"あ"}},
        {"blanks hang at the edge", u"abcdefghij  k", 60, {u"abcdefghij  ", u"k"}},
        {"full-width blank is no break", u"あいう　えおか", 60, {u"あいう　え", u"おか"}},
        {"half-width katakana is one cell", u"ｱｲｳｴｵｶｷｸｹｺｻ", 60, {u"ｱｲｳｴｵｶｷｸｹｺ", u"ｻ"}},
        {"a surrogate pair is one character", u"a\U00020BB7\U00020BB7", 24, {u"a\U00020BB7", u"\U00020BB7"}},
        {"full-width overflow at 500 px", std::u16string(42, u'壁'), 500, {std::u16string(41, u'壁'), u"壁"}},
        {"a hard break right after a full line",
         std::u16string(41, u'壁') + u"\r\n壁",
         500,
         {std::u16string(41, u'壁'), u"壁"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapMemoLines(c.text, c.widthPx), c.lines) << c.name;
}

// The longest 強さ finding: two storeys with storey 2 short of walls, a large 吹抜け and all six weak points.
// 550 full-width characters at 41 a line: 13 full lines and 17 characters.
TEST(WrapMemoLinesTest, TheLongestStrengthFindingIsFourteenLines) {
    // The text has no half-width blank or line break, so every break falls where the 41st
    // full-width character fills 82 of the 83 cells.
    const std::u16string text =
        u"１階は十分な壁の量がありますが、２階の壁の量は不足しています。耐震改修の際には、大地震に耐えられるように、"
        u"壁の補強を行う必要があります。"
        u"大きな吹抜けがあります。耐震改修の際には、大地震時にねじれが起こらないように、壁の配置や床の補強等を検討する"
        u"必要があります。"
        u"２階の隅柱の直下に１階の柱がありません。耐震改修の際には、大地震時の力が上下階に伝わるように、壁の補強や新設"
        u"等の検討が必要になります。"
        u"下屋の境目に１階の壁がありません。耐震改修の際には、大地震時の力が上下階に伝わるように、壁の補強や新設等の"
        u"検討が必要になります。"
        u"増築（リフォーム）工事の際に柱を抜いたと思われる箇所があります。耐震改修の際には、大地震時に構造上の弱点と"
        u"ならないよう、詳細な調査及び補強の検討を行う必要があります。"
        u"２階が１階より突出している部分があります。耐震改修の際には、大地震時の力が上下階に伝わるように、突出部分の"
        u"直下の壁の補強や新設等の検討が必要になります。"
        u"２階を支える柱で周囲に壁がないものがあります。耐震改修の際には、大地震時の力に柱が耐えられるように、壁の"
        u"新設等を検討する必要があります。"
        u"■■■（構造上の弱点を簡潔に）となっています。耐震改修の際には、大地震時に、■■■（構造上の弱点に対する対策"
        u"方法を簡潔に）。";
    // The guard fails first if the joined literals no longer hold 550 characters, since the line
    // counts below depend on it.
    ASSERT_EQ(text.size(), 550u);
    const Lines lines = WrapMemoLines(text, 500);
    ASSERT_EQ(lines.size(), 14u);
    std::u16string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // 13 × 41 = 533 characters, and the last line holds the other 17.
        EXPECT_EQ(lines[i].size(), i < 13 ? 41u : 17u) << i;
        joined += lines[i];
    }
    // Joining the lines gives back the input, so wrapping neither drops nor adds a character when
    // no blank or break is present.
    EXPECT_EQ(joined, text);
}

} // namespace
