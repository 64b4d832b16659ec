#include "platform/JsonWriter.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/Number.h"

namespace {

// Every number reads back as the same double, with '.' in any locale; JSON has no NaN or infinity, so those are
// null, while the plain text of a number keeps them visible.
TEST(JsonWriterTest, NumbersAreShortestAndNullWhenNotFinite) {
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // a decimal comma locale, when installed
    constexpr double INF = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* json;
    } cases[] = {
        {0.1, "0.1"}, {-2.5, "-2.5"},     {100.0, "100"}, {1e21, "1e+21"}, {1.0 / 3.0, "0.3333333333333333"},
        {-0.0, "-0"}, {5e-324, "5e-324"}, {NAN, "null"},  {INF, "null"},   {-INF, "null"},
    };
    for (const auto& c : cases) {
        std::string out;
        PutJsonNumber(out, c.value);
        EXPECT_EQ(out, c.json) << c.value;
        if (std::isfinite(c.value)) {
            const std::string text = FormatShortest(c.value);
            double back = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            EXPECT_EQ(back, c.value) << c.json;
        }
    }
    EXPECT_EQ(FormatShortest(NAN), "nan");
    EXPECT_EQ(FormatShortest(-INF), "-inf");
    std::string ints;
    PutJsonNumber(ints, -7);
    EXPECT_EQ(ints, "-7");
    std::setlocale(LC_NUMERIC, "C");
}

// Lists nest and close in the order they opened, the separator only between items; an empty list is "[]". Members
// one a line as the tool prints them, or inline as the records inside a list.
TEST(JsonWriterTest, ListsAndMembersInBothLayouts) {
    const int grid[2][3] = {{1, 2, 3}, {4, 5, 6}};
    const double values[3] = {0.5, NAN, 9.0};
    std::string text;
    JsonMembers lines(text, JsonLayout::Lines);
    PutJsonValue(lines.Key("grid"), grid, ",");
    PutJsonItems(lines.Key("firstTwo"), values, 2, ", ");
    { JsonList empty(lines.Key("empty"), ", "); }
    PutJsonNumber(lines.Key("scalar"), 1.5);
    std::string& records = lines.Key("records");
    {
        JsonList list(records, ",");
        for (int i = 0; i < 2; ++i) {
            std::string& item = list.Item();
            item += '{';
            JsonMembers inlineMembers(item, JsonLayout::Inline);
            PutJsonNumber(inlineMembers.Key("i"), i);
            PutJsonNumber(inlineMembers.Key("v"), values[i]);
            item += '}';
        }
    }
    EXPECT_EQ(text, "  \"grid\": [[1,2,3],[4,5,6]],\n"
                    "  \"firstTwo\": [0.5, null],\n"
                    "  \"empty\": [],\n"
                    "  \"scalar\": 1.5,\n"
                    "  \"records\": [{\"i\":0,\"v\":0.5},{\"i\":1,\"v\":null}]");
}

// A long list of numbers is written in one go, through a buffer: the same text as a list of single numbers,
// whatever the length of each number's text and wherever the buffer fills.
TEST(JsonWriterTest, ALongListIsTheTextOfItsNumbers) {
    double doubles[700];
    int ints[700];
    for (int i = 0; i < 700; ++i) {
        const double pattern[] = {0.0, -2.2250738585072014e-308, NAN, 1.0 / 3.0, -0.0, 1e21, 7.0};
        doubles[i] = pattern[i % 7];
        ints[i] = i % 3 == 0 ? -2147483647 - 1 : i;
    }
    auto oneByOne = [](const auto& values, const char* separator) {
        std::string text;
        {
            JsonList list(text, separator);
            for (const auto& v : values)
                PutJsonNumber(list.Item(), v);
        }
        return text;
    };
    for (const char* separator : {",", ", "}) {
        std::string text;
        PutJsonValue(text, doubles, separator);
        EXPECT_EQ(text, oneByOne(doubles, separator)) << separator;
        text.clear();
        PutJsonValue(text, ints, separator);
        EXPECT_EQ(text, oneByOne(ints, separator)) << separator;
    }
}

} // namespace
