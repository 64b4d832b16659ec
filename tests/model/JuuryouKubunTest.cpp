#include "model/JuuryouKubun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The plan panel by weight class; a class outside the table (a damaged file) shows as 軽い建物.
TEST(JuuryouKubun, ColoursAndLinesByClass) {
    const struct {
        int kubun;
        Colour colour;
        const char* first;
        const char* second;
    } cases[] = {
        {0, MakeColour(208, 255, 255), "軽い建物", "　　　　"},  {1, MakeColour(208, 255, 208), "重い建物", "　　　　"},
        {2, MakeColour(255, 208, 208), "非常に　", "重い建物"},  {3, MakeColour(208, 255, 255), "軽い建物", "　　　　"},
        {-1, MakeColour(208, 255, 255), "軽い建物", "　　　　"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(juuryouKubunColor(c.kubun), c.colour) << c.kubun;
        EXPECT_EQ(std::string(juuryouKubunText(c.kubun).first), c.first) << c.kubun;
        EXPECT_EQ(std::string(juuryouKubunText(c.kubun).second), c.second) << c.kubun;
    }
}

} // namespace
