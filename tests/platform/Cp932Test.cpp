#include "platform/Cp932.h"

#include <gtest/gtest.h>

namespace {

// Characters the library names use that plain Shift_JIS lacks or that sit in the Windows extension rows.
TEST(Cp932Test, WindowsCharactersBothWays) {
    struct Case {
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {u"①", "\x87\x40"},
        {u"Ⅰ", "\x87\x54"},
        {u"㎡", "\x87\x75"},
        {u"4～5cm", "4\x81\x60"
                    "5cm"},
        {u"ﾎﾞｰﾄﾞ", "\xCE\xDE\xB0\xC4\xDE"},
        {u"構造用合板(耐力壁)", "\x8D\x5C\x91\xA2\x97\x70\x8D\x87\x94\xC2(\x91\xCF\x97\xCD\x95\xC7)"},
        {u"\\~", "\\~"},
        {u"\uE000", "\xF0\x40"}, // user-defined row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCp932(c.text), c.bytes);
        EXPECT_EQ(FromCp932(c.bytes), c.text);
    }
}

// Bytes glibc refuses but Windows reads are substituted, and what has a code point is written back unchanged.
TEST(Cp932Test, BytesGlibcRejectsAreSubstituted) {
    struct Case {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"a\x80z", u"a\u0080z"},
        {"\xA0\xFD\xFE\xFF", u"\uF8F0\uF8F1\uF8F2\uF8F3"},
        {"a\x85\x40z", u"a・z"}, // lead and trail but no character: one ・ for the pair
        {"\x81\x20z", u"・ z"},  // a blank cannot be a trail byte
        {"ab\x81", u"ab・"},     // lead byte at the end
        {std::string("\x81\0z", 3), std::u16string(u"・\0z", 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FromCp932(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(ToCp932(u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3"), "\x80\xA0\xFD\xFE\xFF");
}

TEST(Cp932Test, UnencodableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(ToCp932(u"a\U0001F600b"), "a?b"); // surrogate pair: one character, one '?'
    EXPECT_EQ(ToCp932(u"한글"), "??");
    EXPECT_EQ(ToCp932(std::u16string(1, u'\xDC00')), "?");
}

TEST(Cp932Test, CutsAfterTheLastWholeCharacter) {
    EXPECT_EQ(ToCp932(u"構造", 3), "\x8D\x5C");
    EXPECT_EQ(ToCp932(u"aｱ構", 3), "a\xB1");
    EXPECT_EQ(ToCp932(u"P1", 4), "P1");
    EXPECT_EQ(ToCp932(u"その他10", 0), "");
}

} // namespace
