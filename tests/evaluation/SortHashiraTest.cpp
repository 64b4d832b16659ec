#include "evaluation/SortHashira.h"

#include <vector>

#include <gtest/gtest.h>

#include "TestHouse.h"

namespace {

std::vector<int> Order(const int (&jun)[MAX_HASHIRA], int n) {
    return {jun, jun + n};
}

// By X line, equal X from the largest Y down; and by Y line from the largest down, equal Y by X.
TEST(SortHashiraTest, OrdersByXLineAndByYLine) {
    NullMainWindowPort port;
    auto doc = StartedDocument(port);
    doc->model.kaisuu[0] = 1;
    const int points[][2] = {{2, 5}, {1, 3}, {2, 7}, {1, 9}, {0, 0}, {0, 7}, {2, 5}};
    for (const auto& pt : points)
        Add(*doc, 0, 1, Column(pt[0], pt[1], 0));
    SortHashira(doc->model, doc->editor, doc->eval);
    const EvalResults& ev = doc->eval;
    std::vector<int> junX = Order(ev.hashiraJunX[0][1], 7);
    std::vector<int> junY = Order(ev.hashiraJunY[0][1], 7);
    // Columns 0 and 6 share a point: either order.
    EXPECT_TRUE((junX == std::vector<int>{5, 4, 3, 1, 2, 0, 6} || junX == std::vector<int>{5, 4, 3, 1, 2, 6, 0}));
    EXPECT_TRUE((junY == std::vector<int>{3, 5, 2, 0, 6, 1, 4} || junY == std::vector<int>{3, 5, 2, 6, 0, 1, 4}));
}

// Floors without columns, floors above the top and the other plans keep their entries.
TEST(SortHashiraTest, OnlyFloorsWithColumnsOfThePlanOnScreen) {
    NullMainWindowPort port;
    auto doc = StartedDocument(port);
    doc->editor.curPlan = 1;
    doc->model.kaisuu[1] = 1;
    Add(*doc, 1, 1, Column(4, 0, 0));
    Add(*doc, 1, 1, Column(3, 0, 0));
    Add(*doc, 1, 2, Column(3, 0, 0)); // above the top
    Add(*doc, 0, 0, Column(3, 0, 0)); // another plan
    EvalResults& ev = doc->eval;
    ev.hashiraJunX[1][0][0] = ev.hashiraJunY[1][0][0] = 9;
    ev.hashiraJunX[1][2][0] = 9;
    ev.hashiraJunX[0][0][0] = 9;
    SortHashira(doc->model, doc->editor, ev);
    EXPECT_EQ(Order(ev.hashiraJunX[1][1], 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(Order(ev.hashiraJunY[1][1], 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(ev.hashiraJunX[1][0][0], 9);
    EXPECT_EQ(ev.hashiraJunY[1][0][0], 9);
    EXPECT_EQ(ev.hashiraJunX[1][2][0], 9);
    EXPECT_EQ(ev.hashiraJunX[0][0][0], 9);
}

} // namespace
