#include "evaluation/SortHashira.h"

#include <random>
#include <utility>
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
    SortHashira(doc->model, doc->editor.curPlan, doc->eval);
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
    SortHashira(doc->model, doc->editor.curPlan, ev);
    EXPECT_EQ(Order(ev.hashiraJunX[1][1], 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(Order(ev.hashiraJunY[1][1], 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(ev.hashiraJunX[1][0][0], 9);
    EXPECT_EQ(ev.hashiraJunY[1][0][0], 9);
    EXPECT_EQ(ev.hashiraJunX[1][2][0], 9);
    EXPECT_EQ(ev.hashiraJunX[0][0][0], 9);
}

// The order of two exchange passes, main key then second key, written out plainly: what the sort must give, also
// for columns that share a node, whose order depends on the whole sequence.
template <class Before> void Exchange(std::vector<int>& order, Before before) {
    for (std::size_t k = 0; k + 1 < order.size(); ++k)
        for (std::size_t l = k + 1; l < order.size(); ++l)
            if (before(order[l], order[k]))
                std::swap(order[k], order[l]);
}

TEST(SortHashiraTest, SameOrderAsTheExchangePassesOnRandomPlans) {
    std::mt19937 rng(17);
    NullMainWindowPort port;
    auto doc = StartedDocument(port);
    for (int trial = 0; trial < 40; ++trial) {
        doc->model.hashiraCount[0][0] = 0;
        // Half the plans on a grid so small that columns share nodes.
        const int span = trial % 2 == 0 ? 6 : 60;
        const int n = 1 + static_cast<int>(rng() % 120);
        std::vector<std::pair<int, int>> at;
        for (int i = 0; i < n; ++i) {
            at.emplace_back(static_cast<int>(rng() % span), static_cast<int>(rng() % span));
            Add(*doc, 0, 0, Column(at.back().first, at.back().second, 0));
        }
        SortHashira(doc->model, doc->editor.curPlan, doc->eval);
        std::vector<int> x(n), y(n);
        for (int i = 0; i < n; ++i)
            x[i] = y[i] = i;
        Exchange(x, [&](int a, int b) { return at[a].first < at[b].first; });
        Exchange(x, [&](int a, int b) { return at[a].first == at[b].first && at[a].second > at[b].second; });
        Exchange(y, [&](int a, int b) { return at[a].second > at[b].second; });
        Exchange(y, [&](int a, int b) { return at[a].second == at[b].second && at[a].first < at[b].first; });
        EXPECT_EQ(Order(doc->eval.hashiraJunX[0][0], n), x) << "trial " << trial;
        EXPECT_EQ(Order(doc->eval.hashiraJunY[0][0], n), y) << "trial " << trial;
    }
}

} // namespace
