#include "platform/Number.h"

#include <clocale>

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
