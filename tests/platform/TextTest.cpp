#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTest, FixedBuffersCutAndTerminate) {
    char16_t buf[5];
    CopyText(buf, u"構造用合板");
    EXPECT_EQ(TextView(buf), u"構造用合");
    EXPECT_EQ(buf[4], u'\0');
    CopyText(buf, u"ab");
    EXPECT_EQ(TextLength(buf), 2u);
    EXPECT_EQ(buf[3], u'\0');
}

// A findings text cut at the 511 characters of its field: a character beyond the BMP that straddles the cut goes
// whole rather than leaving half a surrogate pair, which no writer could encode.
TEST(TextTest, ACutNeverSplitsASurrogatePair) {
    char16_t buf[512];
    const std::u16string pair = u"\U00020BB7"; // 𠮷, two UTF-16 units
    struct Case {
        std::size_t before; // characters ahead of the pair
        std::size_t kept;   // units stored
    } cases[] = {{509, 511}, {510, 510}, {511, 511}};
    for (const Case& c : cases) {
        const std::u16string text = std::u16string(c.before, u'a') + pair + u"b";
        CopyText(buf, text);
        EXPECT_EQ(TextLength(buf), c.kept) << c.before;
        EXPECT_EQ(TextView(buf), std::u16string_view(text).substr(0, c.kept)) << c.before;
        EXPECT_EQ(buf[511], u'\0');
    }
}

TEST(TextTest, Utf8RoundTripAndMalformedInput) {
    const std::u16string texts[] = {u"", u"ヨタリム [無題]", u"4～5cm ㎡ Ⅰ ①", u"\U0001F600"};
    for (const auto& t : texts)
        EXPECT_EQ(FromUtf8(ToUtf8(t)), t);
    EXPECT_EQ(FromUtf8("a\xff"
                       "b"),
              u"a\uFFFDb");
    EXPECT_EQ(FromUtf8("\xe3\x81"), u"\uFFFD\uFFFD"); // truncated sequence
    EXPECT_EQ(FromUtf8("\xc0\xaf"), u"\uFFFD\uFFFD"); // overlong
    EXPECT_EQ(ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

} // namespace
