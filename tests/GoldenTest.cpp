/*
 * Checks that MatchesGolden reports each kind of difference against
 * tests/golden/Golden/three_lines.txt, which the first expectation pins to the lines one, two and
 * three with a final line break.
 */
#include "Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The helper must fail where a drawing changed, or every golden test passes silently.
TEST(GoldenTest, FailsNamingTheFileAndTheFirstDifferingLine) {
    const char* was = std::getenv("YOTA_UPDATE_GOLDEN");
    const std::string saved = was ? was : "";
    // Unset so that MatchesGolden compares rather than rewriting the golden file from each dump,
    // which would make every case pass.
    unsetenv("YOTA_UPDATE_GOLDEN");
    EXPECT_TRUE(MatchesGolden("Golden", "three_lines", "one\ntwo\nthree\n"));
    const struct {
        const char* dump;
        const char* message;
    } cases[] = {
        {"one\nTWO\nthree\n", "tests/golden/Golden/three_lines.txt differs at line 2\n  golden: two\n  drawn:  TWO\n"},
        {"one\ntwo\n", "differs at line 3\n  golden: three\n  drawn:  (end of file)\n"},
        {"one\ntwo\nthree\nfour\n", "differs at line 4\n  golden: (end of file)\n  drawn:  four\n"},
        {"one\ntwo\nthree", "differs in its final line break"},
    };
    for (const auto& c : cases) {
        const auto result = MatchesGolden("Golden", "three_lines", c.dump);
        EXPECT_FALSE(result);
        // A substring search, so all cases after the first match only the tail of the message.
        EXPECT_NE(std::string(result.message()).find(c.message), std::string::npos) << result.message();
    }
    const auto missing = MatchesGolden("Golden", "no_such_file", "");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message())
                  .find("tests/golden/Golden/no_such_file.txt is missing: run the test "
                        "with YOTA_UPDATE_GOLDEN=1"),
              std::string::npos);
    // Put back only when it was set before, so an absent variable stays absent.
    if (was)
        setenv("YOTA_UPDATE_GOLDEN", saved.c_str(), 1);
}

} // namespace
