#include "platform/Number.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(NumberTest, ParseIsLenient) {
    const struct {
        const char* text;
        double value;
        long long integer;
    } cases[] = {
        {"12.5", 12.5, 12},     {"  -3.25kN", -3.25, -3}, {"+7", 7, 7},  {"1e3", 1000, 1},
        {"2.", 2, 2},           {".5", 0.5, 0},           {"abc", 0, 0}, {"", 0, 0},
        {"-", 0, 0},            {"inf", 0, 0},            {"nan", 0, 0}, {"0x10", 0, 0},
        {"1e999", 0, 1},        {"99999999999999999999", 1e20, 0},       {"  42  ", 42, 42},
        {"3e", 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ParseDouble(c.text), c.value) << c.text;
        EXPECT_EQ(ParseInt(c.text), c.integer) << c.text;
    }
}

// What a Japanese input method gives reads as its ASCII form; the data files' reader stays ASCII.
TEST(NumberTest, TypedNumbersReadFullWidthForms) {
    const struct {
        const char* text;
        double value;
        long long integer;
    } cases[] = {
        {"１．０", 1.0, 1},
        {"－２．５", -2.5, -2},
        {"＋３", 3, 3},
        {"１ｅ３", 1000, 1},
        {"\u3000４２", 42, 42},
        {"\u22121.5", -1.5, -1},
        {"1２.5", 12.5, 12},
        {"１２．５ｘ", 12.5, 12},
        {"ａｂｃ", 0, 0},
        {"字", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ParseTypedDouble(c.text), c.value) << c.text;
        EXPECT_EQ(ParseTypedInt(c.text), c.integer) << c.text;
    }
    EXPECT_EQ(AsciiNumberText("字１．０字"), "字1.0字");
    EXPECT_DOUBLE_EQ(ParseDouble("１．０"), 0.0);
}

// A number no double holds: beyond the top it reads as an infinity of its sign, so that a range check calls it too
// large; below the bottom it reads 0. The lenient readers read 0 either way.
TEST(NumberTest, TypedNumbersOutOfRangeReadAsInfinity) {
    const std::string huge = "1" + std::string(4000, '0');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {huge, inf},  {"-" + huge, -inf}, {"１ｅ９９９", inf}, {"0.001e400", inf},
        {tiny, 0.0},  {"1e-999", 0.0},    {"1000e-1000", 0.0}, {"1e99999999999999999999", inf},
        {"1.5", 1.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadTypedNumber(c.text), c.value) << c.text.substr(0, 20);
        EXPECT_EQ(ParseTypedDouble(c.text), std::isinf(c.value) ? 0.0 : c.value) << c.text.substr(0, 20);
    }
}

TEST(NumberTest, FormattingIgnoresTheLocaleAndKeepsFieldWidths) {
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // a decimal comma locale, when installed
    EXPECT_EQ(FormatFixed(3.14159, 8, 2), "    3.14");
    EXPECT_EQ(FormatFixed(-0.5, 1, 3), "-0.500");
    EXPECT_EQ(FormatInt(5200, 16), "            5200");
    EXPECT_EQ(FormatInt(-12, 2), "-12");
    EXPECT_EQ(FormatField(123, 2), "99");
    EXPECT_EQ(FormatField(-123, 3), "-99");
    EXPECT_EQ(FormatField(7, 2), " 7");
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace
