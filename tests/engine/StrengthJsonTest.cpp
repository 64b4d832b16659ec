/*
 * Checks that the strength-results printer writes every array as one JSON member whose nesting
 * follows its indices, and that numbers come back as the same doubles. The printer's output is
 * wrapped in braces and read back by a small recursive reader that knows only objects, arrays,
 * numbers and null. Shape recovers the dimensions of a member by walking first elements, and
 * Member finds a key by linear search.
 */
#include "engine/StrengthJson.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/StrengthResults.h"

namespace {

// Just enough of a JSON reader for the printer's output: objects, arrays, numbers and null.
struct Json {
    // Members keep their order and any duplicate keys, so the test can count each key itself.
    enum Kind { Number, Null, Array, Object } kind = Null;
    double number = 0.0;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;
};

class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}

    // Succeeds only when one value parses and nothing but spaces and newlines follows it.
    bool Parse(Json& out) {
        if (!Value(out))
            return false;
        Space();
        return pos_ == s_.size();
    }

private:
    // Held by reference: the string must outlive the Reader, which holds for the temporary
    // Reader(text) within its full-expression.
    const std::string& s_;
    std::size_t pos_ = 0;

    // Only spaces and newlines are skipped; a tab or carriage return makes the parse fail.
    void Space() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n'))
            ++pos_;
    }
    bool Eat(char c) {
        Space();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Value(Json& out) {
        Space();
        if (Eat('[')) {
            out.kind = Json::Array;
            if (Eat(']'))
                return true;
            do {
                out.items.emplace_back();
                if (!Value(out.items.back()))
                    return false;
            } while (Eat(','));
            return Eat(']');
        }
        if (Eat('{')) {
            out.kind = Json::Object;
            if (Eat('}'))
                return true;
            do {
                if (!Eat('"'))
                    return false;
                // A key runs to the next quote, with no escape handling.
                const std::size_t end = s_.find('"', pos_);
                if (end == std::string::npos)
                    return false;
                out.members.emplace_back(s_.substr(pos_, end - pos_), Json{});
                pos_ = end + 1;
                if (!Eat(':') || !Value(out.members.back().second))
                    return false;
            } while (Eat(','));
            return Eat('}');
        }
        if (s_.compare(pos_, 4, "null") == 0) {
            pos_ += 4;
            out.kind = Json::Null;
            return true;
        }
        // strtod reads the number; if it consumes nothing (end == begin), the text is not a value
        // this reader knows.
        const char* begin = s_.c_str() + pos_;
        char* end = nullptr;
        out.number = std::strtod(begin, &end);
        if (end == begin)
            return false;
        out.kind = Json::Number;
        pos_ += static_cast<std::size_t>(end - begin);
        return true;
    }
};

const Json* Member(const Json& o, const std::string& name) {
    for (const auto& [key, value] : o.members)
        if (key == name)
            return &value;
    return nullptr;
}

// Stops after recording 0 for an empty array; a scalar such as tc gives an empty shape, and qr as
// 3 rows of 3 gives {3, 3}.
std::vector<std::size_t> Shape(const Json& v) {
    std::vector<std::size_t> shape;
    for (const Json* j = &v; j->kind == Json::Array; j = &j->items.front()) {
        shape.push_back(j->items.size());
        if (j->items.empty())
            break;
    }
    return shape;
}

TEST(StrengthJsonTest, OneMemberPerArrayNestedAsIndexed) {
    auto r = std::make_unique<StrengthResults>();
    // 0.1 + 0.2 is not exactly 0.3, so the exact comparison later proves the printer writes enough
    // digits to round-trip.
    r->qr[0][1] = 0.1 + 0.2; // must come back as the same double
    r->qr[2][0] = -14.0;
    r->kfl[7] = 0.5;
    r->tc = 0.6;
    r->yukaRange[0][1][2] = 199;
    r->stripCalcArea[1][2][1][299] = 1e-7;
    std::ostringstream members;
    WriteStrengthJson(*r, members);
    const std::string text = "{\n" + members.str() + "\n}\n";
    // rfind with position 0 tests a prefix: output must start with rectArea at a two-space indent.
    EXPECT_EQ(members.str().rfind("  \"rectArea\": [", 0), 0u); // members only, each line indented
    // A trailing comma would break the wrapped object.
    EXPECT_NE(members.str().back(), ',');

    Json doc;
    ASSERT_TRUE(Reader(text).Parse(doc)) << text.substr(0, 200);
    ASSERT_EQ(doc.kind, Json::Object);
    const struct {
        const char* key;
        std::vector<std::size_t> shape;
    } keys[] = {
        {"rectArea", {3, 3, 50}},
        {"storeyWeightMoment", {2, 3, 3}},
        {"stripCalcArea", {2, 3, 3, 300}},
        {"yukaRange", {4, 3, 3}},
        {"quarterX", {4, 3, 3}},
        {"qr", {3, 3}},
        {"kfl", {9}},
        {"rt", {3}},
        {"tc", {}},
        {"aiSnow", {3, 3}},
        {"kabeListX", {3, 3, 600}},
        {"outlineSeg", {3, 3, 400, 5}},
        {"outlineSegCount", {3}},
        {"edgeKabeKind", {4, 3, 3, 400}},
        {"edgeLengthSolid", {4, 3, 3}},
    };
    for (const auto& k : keys) {
        const Json* v = Member(doc, k.key);
        ASSERT_NE(v, nullptr) << k.key;
        EXPECT_EQ(Shape(*v), k.shape) << k.key;
    }
    EXPECT_EQ(Member(doc, "qr")->items[0].items[1].number, 0.1 + 0.2);
    EXPECT_EQ(Member(doc, "qr")->items[2].items[0].number, -14.0);
    EXPECT_EQ(Member(doc, "kfl")->items[7].number, 0.5);
    EXPECT_EQ(Member(doc, "tc")->number, 0.6);
    EXPECT_EQ(Member(doc, "yukaRange")->items[0].items[1].items[2].number, 199.0);
    EXPECT_EQ(Member(doc, "stripCalcArea")->items[1].items[2].items[1].items[299].number, 1e-7);
    // Keys are unique.
    std::map<std::string, int> seen;
    // Incrementing the count per key makes a duplicate fail on its second occurrence.
    for (const auto& [key, value] : doc.members)
        EXPECT_EQ(++seen[key], 1) << key;
    // Pins the exact text form of a scalar member, which the parsed value alone does not show.
    EXPECT_NE(text.find("\"tc\": 0.6"), std::string::npos);
}

} // namespace
