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

TEST(TextTest, Utf8RoundTripAndMalformedInput) {
    const std::u16string texts[] = {u"", u"ヨタリム [無題]", u"4～5cm ㎡ Ⅰ ①", u"\U0001F600"};
    for (const auto& t : texts)
        EXPECT_EQ(FromUtf8(ToUtf8(t)), t);
    EXPECT_EQ(FromUtf8("a\xff" "b"), u"a\uFFFDb");
    EXPECT_EQ(FromUtf8("\xe3\x81"), u"\uFFFD\uFFFD");   // truncated sequence
    EXPECT_EQ(FromUtf8("\xc0\xaf"), u"\uFFFD\uFFFD");   // overlong
    EXPECT_EQ(ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

} // namespace
