// The houses the oracles compare on: every house of tests/data, and generated houses that crowd what the fixtures
// hold little of: many walls on one line, overlapping, oblique and zero-length walls, columns sharing a node, regions
// of every kind and shape, thin and flat triangles, uneven, repeated and falling grid lines, records off the grid.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TestDocument.h"
#include "TestHouse.h"
#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "platform/Prompter.h"

struct OracleHouse {
    std::string name;
    std::unique_ptr<Document> doc;
};

// Today's chain for one plan: the phases work on the plan on screen.
inline void CalculatePlan(Document& doc, int plan) {
    doc.editor.curPlan = plan;
    Recalculate(doc);
}

namespace oracle_detail {

// A grid index mostly inside [lo, lo + span], now and then just off the grid.
inline int Node(std::mt19937& rng, int lo, int span) {
    if (rng() % 60 == 0)
        return rng() % 2 ? -1 - static_cast<int>(rng() % 3) : GRID_LINES + static_cast<int>(rng() % 3);
    return lo + static_cast<int>(rng() % static_cast<unsigned>(span + 1));
}

// Grid positions by style: 0 even, 1 uneven, 2 uneven with repeated lines, 3 uneven with a few lines that fall back
// where the records lie.
inline void Grid(double (&pos)[GRID_LINES], std::mt19937& rng, int style) {
    constexpr double STEPS[] = {0.455, 0.91, 1.365, 0.0};
    double at = 0.0;
    for (int i = 0; i < GRID_LINES; ++i) {
        pos[i] = at;
        at += style == 0 ? 0.91 : STEPS[rng() % (style == 1 ? 3 : 4)];
    }
    if (style == 3)
        for (int k = 0; k < 12; ++k) {
            const int i = 40 + static_cast<int>(rng() % 50);
            std::swap(pos[i], pos[i + 1]);
        }
}

inline std::unique_ptr<Document> Generated(unsigned seed, int styleX, int styleY, int walls, int span) {
    std::mt19937 rng(seed);
    auto doc = StartedDocument();
    Model& m = doc->model;
    Grid(m.toorishinX, rng, styleX);
    Grid(m.toorishinY, rng, styleY);
    for (int p = 0; p < PLAN_COUNT; ++p) {
        m.kaisuu[p] = static_cast<int>(rng() % MAX_FLOORS);
        for (int f = 0; f < MAX_FLOORS; ++f) {
            const int lo = 40 + static_cast<int>(rng() % 20);
            for (int k = 0; k < walls; ++k) {
                const int x = Node(rng, lo, span), y = Node(rng, lo, span), len = 1 + static_cast<int>(rng() % 4);
                const unsigned shape = rng() % 50;
                // Oblique walls on two diagonals of the box, so that they overlap and join as the axial ones do.
                const int d = x - lo, up = lo + d, down = lo + span - d;
                KabeRec w = shape < 30   ? Wall(x, y, x + (rng() % 2 ? len : -len), y)
                            : shape < 40 ? Wall(x, y, x, y + (rng() % 2 ? len : -len))
                            : shape < 44 ? Wall(x, up, x + len, up + len)
                            : shape < 48 ? Wall(x, down, x + len, down - len)
                                         : Wall(x, y, x, y);
                w.shurui = static_cast<int>(rng() % 4);
                Add(m, p, f, w);
            }
            for (int k = static_cast<int>(rng() % 90); k > 0; --k)
                Add(m, p, f,
                    Column(Node(rng, lo, span), Node(rng, lo, span), static_cast<int>(rng() % 5),
                           static_cast<int>(rng() % 4), static_cast<int>(rng() % 3)));
            auto kind = [&rng] { return rng() % 25 == 0 ? YUKA_KINDS : static_cast<int>(rng() % YUKA_KINDS); };
            for (int k = static_cast<int>(rng() % 14); k > 0; --k)
                Add(m, p, f,
                    Rect(Node(rng, lo, span), Node(rng, lo, span), Node(rng, lo, span), Node(rng, lo, span), kind(),
                         static_cast<double>(rng() % 800)));
            for (int k = static_cast<int>(rng() % 14); k > 0; --k)
                Add(m, p, f,
                    Tri(Node(rng, lo, span), Node(rng, lo, span), Node(rng, lo, span), Node(rng, lo, span),
                        Node(rng, lo, span), Node(rng, lo, span), kind()));
        }
    }
    return doc;
}

} // namespace oracle_detail

// Every house of tests/data that opens, then the generated ones: a few of ordinary density and one with every wall
// of a floor on a handful of nodes.
inline std::vector<OracleHouse> OracleHouses() {
    std::vector<OracleHouse> houses;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(YOTA_TEST_DATA))
        if (e.path().extension() == ".kzm" || e.path().extension() == ".kz3")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        NullMainWindowPort port;
        ScriptedPrompter prompter;
        auto doc = StartedDocument(port);
        if (OpenHouse(*doc, port, prompter, path.string()) == 1)
            houses.push_back({path.filename().string(), std::move(doc)});
    }
    constexpr int STYLES[][2] = {{0, 0}, {1, 1}, {1, 0}, {2, 1}, {3, 1}, {1, 3}};
    unsigned seed = 0;
    for (const auto& [x, y] : STYLES) {
        ++seed;
        houses.push_back({"generated " + std::to_string(seed), oracle_detail::Generated(seed, x, y, 80, 24)});
    }
    houses.push_back({"generated crowded", oracle_detail::Generated(7, 0, 0, MAX_KABE, 6)});
    return houses;
}
