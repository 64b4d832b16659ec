#include "plan/DrawKabe.h"

#include <gtest/gtest.h>

#include "Golden.h"
#include "TestHouse.h"
#include "plan/KabeFrame.h"
#include "editor/KabeIshou.h"
#include "editor/Recalculate.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"

namespace {

// StartedDocument: a 0.91 m grid at 1/75, 53 px per metre; d = 53 / 9 ≈ 5.889 px.
// A wall from node (0,0) to (2,0): E2 = (96.46, 0). The body stops d short of each end and is 2d wide:
// (5.889 + 1, 5.889 + 1) → (6, 6); (90.57 + 1, …) → (91, 6); −5.889 + 1 = −4.889 truncates toward zero to −4.
TEST(DrawKabeTest, BodyIsTheStripBetweenTheColumnSquares) {
    auto doc = StartedDocument();
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    Metafile m;
    DrawKabe(m, *doc, doc->editor.curPlan);
    const auto polygons = m.Of(Metafile::Op::Polygon);
    ASSERT_FALSE(polygons.empty());
    EXPECT_EQ(polygons[0].points, (std::vector<Point>{{6, 6}, {91, 6}, {91, -4}, {6, -4}}));
    EXPECT_EQ(polygons[0].pen.width, 2);
    EXPECT_EQ(polygons[0].brush.colour, PALETTE[PAL_KABE_BODY] /* rekka 0 */);
}

// A wall without opening that holds fitting 5 from an old edit is drawn as fitting 0, and the pass before drawing
// stores 0 without marking the house modified; a window keeps its fitting.
TEST(DrawKabeTest, WallWithoutOpeningDrawsAndKeepsFittingZero) {
    auto doc = StartedDocument();
    KabeRec held = Wall(0, 0, 2, 0);
    held.ishou = 5;
    KabeRec plain = Wall(0, 0, 2, 0);
    KabeRec window = Wall(0, 2, 2, 2);
    window.shurui = KABE_MADO, window.ishou = 5;
    Add(*doc, 0, 0, held);
    Metafile drawnHeld;
    DrawKabe(drawnHeld, *doc, doc->editor.curPlan);
    doc->model.kabe[0][0][0] = plain;
    Metafile drawnPlain;
    DrawKabe(drawnPlain, *doc, doc->editor.curPlan);
    EXPECT_EQ(drawnHeld.Dump(), drawnPlain.Dump());

    doc->model.kabe[0][0][0] = held;
    Add(*doc, 0, 0, window);
    doc->editor.modified = 0;
    SettleKabeIshou(*doc);
    EXPECT_EQ(doc->model.kabe[0][0][0].ishou, 0);
    EXPECT_EQ(doc->model.kabe[0][0][1].ishou, 5);
    EXPECT_EQ(doc->editor.modified, 0);
}

TEST(DrawKabeTest, BodyColourByDeteriorationAndRetrofitMarks) {
    auto doc = StartedDocument();
    EditorState& e = doc->editor;
    KabeRec r = Wall(0, 0, 2, 0);
    KabeKeisanRec c{};
    // Every element 不明: its own colour whatever the marks.
    KabeRec unknown = r;
    unknown.suji = unknown.tsuchi = unknown.menzai1 = unknown.menzai2 = 1;
    c.kaishuFlag = 1, c.kaishuChuui = 1 | 4;
    e.curPlan = 1, e.dispKaishu = 1, e.dispKaishuChuui = 1;
    EXPECT_EQ(KabeBodyColour(unknown, c, e, e.curPlan), PALETTE[PAL_ALL_UNKNOWN]);
    // A changed wall, なし, caution bits 1 and 4 on a retrofit plan: m = 1 + 2 = 3 → row 120; both switches off → 111.
    r.rekka = REKKA_NASHI;
    EXPECT_EQ(KabeBodyColour(r, c, e, e.curPlan), PALETTE[120]);
    e.dispKaishu = 0, e.dispKaishuChuui = 0;
    EXPECT_EQ(KabeBodyColour(r, c, e, e.curPlan), PALETTE[111]);
    // On 現況 the caution bits never count: m = 1 → row 114.
    e.curPlan = 0, e.dispKaishu = 1, e.dispKaishuChuui = 1;
    EXPECT_EQ(KabeBodyColour(r, c, e, e.curPlan), PALETTE[114]);
    // A deterioration value outside 0..2 from a file draws grey, not a neighbouring row.
    r.rekka = 3;
    EXPECT_EQ(KabeBodyColour(r, c, e, e.curPlan), PALETTE_NEUTRAL);
}

TEST(DrawKabeTest, BraceColourAndFaceWidth) {
    EXPECT_EQ(BraceColour(5, 1), PALETTE[135]); // 90x45 with 1.5: weaker than the size needs
    EXPECT_EQ(BraceColour(5, 3), PALETTE[134]); // 規定
    EXPECT_EQ(BraceColour(6, 3), PALETTE[136]);
    EXPECT_EQ(BraceColour(10, 0), PALETTE[140]);
    EXPECT_EQ(BraceColour(5, 4), PALETTE_NEUTRAL);
    EXPECT_EQ(BraceColour(11, 0), PALETTE_NEUTRAL);
    EXPECT_EQ(FaceWidth(5.0), 2);
    EXPECT_EQ(FaceWidth(5.01), 3);
    EXPECT_EQ(FaceWidth(3.0), 1);
    EXPECT_EQ(FaceWidth(3.01), 2);
}

// A 真壁 face lies at 0.7d inside the body, any other at 1.3d; face 1 on the upper side, face 2 on the lower.
TEST(DrawKabeTest, FacesBySideAndStyle) {
    auto doc = StartedDocument();
    KabeRec r = Wall(0, 0, 2, 0);
    r.menzai1 = 3, r.menzai2 = 3;
    Add(*doc, 0, 0, r);
    doc->model.menzaiYouso[3].hyouji = 1;
    doc->model.menzaiYouso[3].tairyoku = 4.0;
    Metafile m;
    DrawKabe(m, *doc, doc->editor.curPlan);
    std::vector<int> ys;
    for (const auto& rec : m.Of(Metafile::Op::Line))
        if (rec.pen.colour == PALETTE[PAL_FACE + 3]) {
            EXPECT_EQ(rec.pen.width, 2);
            ys.push_back(rec.points[0].y);
        }
    // 1.3 × 5.889 = 7.656: −7.656 + 1 → −6, 7.656 + 1 → 8.
    EXPECT_EQ(ys, (std::vector<int>{-6, 8}));
    doc->model.menzaiYouso[3].hyouji = 2;
    Metafile inner;
    DrawKabe(inner, *doc, doc->editor.curPlan);
    ys.clear();
    for (const auto& rec : inner.Of(Metafile::Op::Line))
        if (rec.pen.colour == PALETTE[PAL_FACE + 3])
            ys.push_back(rec.points[0].y);
    // 0.7 × 5.889 = 4.122: −3.122 → −3, 5.122 → 5.
    EXPECT_EQ(ys, (std::vector<int>{-3, 5}));
}

// Crossed braces point to the middle of the opening, not of the wall.
TEST(DrawKabeTest, BracesFollowTheOpeningAndTheirColour) {
    auto doc = StartedDocument();
    KabeRec r = Wall(0, 0, 4, 0);
    r.suji = 5, r.tanbu = 3, r.tasuki = 1, r.sodeHidari = 0.91;
    Add(*doc, 0, 0, r);
    Metafile m;
    DrawKabe(m, *doc, doc->editor.curPlan);
    std::vector<Metafile::Record> braces;
    for (const auto& rec : m.Of(Metafile::Op::Polygon))
        if (rec.brush.colour == PALETTE[134])
            braces.push_back(rec);
    ASSERT_EQ(braces.size(), 2u);
    // O1 = 0.91 × 53 = 48.23, O2 = 3.64 × 53 = 192.92, M = 120.575: the tips at trunc(121.575) = 121.
    EXPECT_EQ(braces[0].points[1], (Point{121, 1}));
    EXPECT_EQ(braces[1].points[1], (Point{121, 1}));
}

// Every fitting once, on doors (and the plain window and door of kind 0) with sleeves on both sides: a door of
// 2.73 m with sleeves of 0.455 m, so the opening runs from 24.1 to 120.6 px along each wall.
TEST(DrawKabeTest, EveryFittingKindOnce) {
    auto doc = StartedDocument();
    for (int kind = 0; kind < 12; ++kind) {
        KabeRec r = Wall(0, 2 * kind, 3, 2 * kind);
        r.shurui = kind == 0 ? KABE_MADO : KABE_TO;
        r.ishou = kind;
        if (kind != 0)
            r.sodeHidari = r.sodeMigi = 0.455;
        Add(*doc, 0, 0, r);
    }
    KabeRec door = Wall(4, 0, 7, 0);
    door.shurui = KABE_TO;
    Add(*doc, 0, 0, door);
    Metafile m;
    DrawKabe(m, *doc, doc->editor.curPlan);
    EXPECT_TRUE(MatchesGolden("DrawKabe", "fittings", m.Dump()));
}

// At 1/75 on a 0.91 m grid (d ≈ 5.889, L = 96.46 px) the door leaf of kind 5 has r = L − 2d ≈ 84.68 px: the arc's
// box is 2r + 1 wide. 内外 mirrors the swing to the other side of the wall, 左右 moves the hinge to the other end.
TEST(DrawKabeTest, HingedDoorRadiusAndMirrors) {
    struct Case {
        int naigai, sayuu;
        int hingeX; // the centre C = B + p − a, + 1: the middle of the arc box, within a pixel
        int sideSign;
    };
    const Case cases[] = {{0, 0, 91, -1}, {1, 0, 91, 1}, {0, 1, 7, -1}, {1, 1, 7, 1}};
    for (const Case& k : cases) {
        auto doc = StartedDocument();
        KabeRec r = Wall(0, 0, 2, 0);
        r.shurui = KABE_TO, r.ishou = 5, r.naigai = k.naigai, r.sayuu = k.sayuu;
        Add(*doc, 0, 0, r);
        Metafile m;
        DrawKabe(m, *doc, doc->editor.curPlan);
        const auto arcs = m.Of(Metafile::Op::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        const auto& box = arcs[0].points;
        const double width = box[1].x - box[0].x;
        EXPECT_NEAR((width - 1) / 2.0, 84.68, 0.7) << k.naigai << k.sayuu;
        EXPECT_NEAR((box[0].x + box[1].x) / 2.0, k.hingeX, 1.0);
        EXPECT_GT(k.sideSign * (box[0].y + box[1].y), 0);
        // The leaf, the first line in the fitting colour, runs from its free end over the middle of the opening
        // (48.23 + 1) to the hinge, at 60° to the wall: r·sin 60° ≈ 73.3 px off it.
        std::vector<Metafile::Record> leaves;
        for (const auto& rec : m.Of(Metafile::Op::Line))
            if (rec.pen.colour == PALETTE[PAL_KABE_FITTING])
                leaves.push_back(rec);
        ASSERT_FALSE(leaves.empty());
        EXPECT_EQ(leaves[0].points[0].x, 49);
        EXPECT_NEAR(k.sideSign * (leaves[0].points[0].y - leaves[0].points[1].y), 73.3, 1.0);
    }
}

// The quarter method's bands half a metre outside the used extent, cell by cell, with a gap where no outer wall
// covers a cell; a side with no length gets no text.
TEST(DrawKabeTest, SideBands) {
    auto doc = StartedDocument();
    doc->overview.qeHou = 1;
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    g.dataRange[0] = 2, g.dataRange[1] = 4, g.dataRange[2] = 2, g.dataRange[3] = 4;
    StrengthResults& s = doc->strength;
    for (auto& side : s.edgeKabeKind)
        for (int& cell : side[0][0])
            cell = -1;
    s.edgeKabeKind[0][0][0][2] = KABE_MADO;
    s.edgeKabeKind[3][0][0][3] = 7; // no such kind: grey
    s.edgeLength[0][0][0] = 3.64, s.edgeLengthSolid[0][0][0] = 1.82;
    Metafile m;
    DrawKabe(m, *doc, doc->editor.curPlan);
    const auto lines = m.Of(Metafile::Op::Line);
    ASSERT_EQ(lines.size(), 2u);
    // Side 0 at y = trunc((1.82 − 0.5) × 53) = 69, cell 2 from x 96 to 144 (2.73 × 53 = 144.69).
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{96, 69}, {144, 69}}));
    EXPECT_EQ(lines[0].pen, (Pen{PALETTE[262], 5, PenStyle::Solid, PenMode::Mask}));
    EXPECT_EQ(lines[1].pen.colour, PALETTE_NEUTRAL);
    const auto texts = m.Of(Metafile::Op::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u" 1.82 /  3.64 = 50.00%");
    EXPECT_EQ(texts[0].font.escapement, 1800);
    EXPECT_EQ(texts[0].brush.colour, PALETTE[PAL_SIDE_BAND_TEXT]);
}

TEST(DrawKabeTest, FittingOutsideItsRangeDrawsNoOutline) {
    auto doc = StartedDocument();
    KabeRec r = Wall(0, 0, 2, 0);
    r.shurui = KABE_TO, r.ishou = 12;
    Add(*doc, 0, 0, r);
    Metafile m;
    DrawKabe(m, *doc, doc->editor.curPlan);
    EXPECT_TRUE(m.Of(Metafile::Op::Line).empty());
    EXPECT_EQ(m.Of(Metafile::Op::Polygon).size(), 1u);
}

} // namespace
