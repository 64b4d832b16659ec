// The plan-notes fixture: a ground floor with foundations of every class, room names, a vertical text, the
// orientation mark and free lines of every type, colour and with offsets. Written by our writer as
// tests/data/house-plan-notes.kzm for `housetool render` in the foundation, text and free-line modes.
#include <gtest/gtest.h>

#include "FixtureFile.h"
#include "TestHouse.h"
#include "platform/Text.h"

namespace {

SenRec Line(int x1, int y1, int x2, int y2, int shurui, Colour colour, double oy1 = 0, double oy2 = 0) {
    SenRec s{};
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.oy1 = oy1, s.oy2 = oy2;
    s.shurui = shurui, s.color = static_cast<int>(colour);
    return s;
}

TEST(PlanNotesFixture, StoresAndReadsBack) {
    auto doc = StartedDocument();
    Model& m = doc->model;
    doc->overview.kisoKobetsu = 1; // the foundation mode needs a class per foundation
    // Two rooms above a hall that holds the free lines.
    for (auto [x1, y1, x2, y2] : {std::array{2, 2, 10, 2},
                                  {10, 2, 10, 8},
                                  {10, 8, 2, 8},
                                  {2, 8, 2, 2},
                                  {6, 2, 6, 8},
                                  {10, 8, 10, 17},
                                  {10, 17, 2, 17},
                                  {2, 17, 2, 8}})
        Add(m, 0, 0, Wall(x1, y1, x2, y2));
    for (int x : {2, 6, 10})
        for (int y : {2, 8})
            Add(m, 0, 0, Column(x, y));
    Add(m, 0, 0, Kiso(2, 2, 10, 2, KISO_1));
    Add(m, 0, 0, Kiso(10, 2, 10, 8, KISO_2));
    Add(m, 0, 0, Kiso(2, 8, 10, 8, KISO_3));
    Add(m, 0, 0, Kiso(2, 2, 2, 8, KISO_2));
    Add(m, 0, 0, Kiso(6, 2, 6, 8, KISO_1)); // over the 基礎Ⅲ band at (6, 8)
    Add(m, 0, 0, Moji(2, 2, 6, 4, u"居間"));
    Add(m, 0, 0, Moji(6, 2, 10, 5, u"和室"));
    Add(m, 0, 0, Moji(8, 5, 8, 8, u"@押入"));
    Add(m, 0, 0, Moji(4, 6, 4, 6, u"*30"));
    const Colour colours[] = {BLACK,
                              MakeColour(255, 0, 0),
                              MakeColour(0, 128, 0),
                              MakeColour(0, 0, 255),
                              MakeColour(128, 0, 128),
                              MakeColour(0, 128, 128),
                              MakeColour(128, 64, 0)};
    for (int k = 0; k < 7; ++k)
        Add(m, 0, 0, Line(3, 10 + k, 9, 10 + k, k, colours[k]));
    Add(m, 0, 0, Line(3, 9, 9, 9, SEN_NAKASEN, MakeColour(0, 0, 255), -0.303, 0.455));

    ScriptedPrompter prompter;
    auto opened = OpenedFixture(*doc, "house-plan-notes.kzm", prompter);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->overview.kisoKobetsu, 1);
    EXPECT_EQ(opened->model.kisoCount[0][0], 5);
    EXPECT_EQ(opened->model.mojiCount[0][0], 4);
    ASSERT_EQ(opened->model.senCount[0][0], 8);
    EXPECT_DOUBLE_EQ(opened->model.sen[0][0][7].oy1, -0.303);
}

} // namespace
