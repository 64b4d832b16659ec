// The crowded-plan fixture (tests/data/house-plan-crowded.kzm): a two-storey house whose report plans have to fit
// and sort out everything at once. Texts, a north mark and free lines far outside the walls (the display boxes off,
// as a house starts); a 39-character text; walls one module apart, short walls, doors that swing, a bay window and an
// oblique wall, each with long element symbols; forty regions with additional loads and a largest rectangle over
// them on the ground floor; a snow depth; a retrofit plan whose reinforced walls carry numbers.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "TestHouse.h"
#include "model/SlotCopy.h"

namespace crowded {

inline KabeRec Faced(KabeRec k, int shurui, int ishou, int suji, int tanbu, int tsuchi, int menzai1, int menzai2) {
    k.shurui = shurui, k.ishou = ishou, k.suji = suji, k.tanbu = tanbu, k.tsuchi = tsuchi;
    k.menzai1 = menzai1, k.menzai2 = menzai2;
    k.rekka = REKKA_NASHI;
    return k;
}

inline SenRec Line(int x1, int y1, int x2, int y2, int shurui, Colour colour, double ox1 = 0, double oy1 = 0,
                   double ox2 = 0, double oy2 = 0) {
    SenRec s{};
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.ox1 = ox1, s.oy1 = oy1, s.ox2 = ox2, s.oy2 = oy2;
    s.shurui = shurui, s.color = static_cast<int>(colour);
    return s;
}

// A column at every end of every wall of the storey, through columns at the outer corners.
inline void ColumnsAtWallEnds(Model& m, int floor) {
    const int walls = m.kabeCount[0][floor];
    for (int i = 0; i < walls; ++i)
        for (auto [x, y] : {std::array{m.kabe[0][floor][i].x1, m.kabe[0][floor][i].y1},
                            std::array{m.kabe[0][floor][i].x2, m.kabe[0][floor][i].y2}}) {
            bool found = false;
            for (int c = 0; c < m.hashiraCount[0][floor]; ++c)
                found = found || (m.hashira[0][floor][c].x == x && m.hashira[0][floor][c].y == y);
            if (!found)
                Add(m, 0, floor, Column(x, y, HASHIRA_KUDA));
        }
}

// Ground floor: X 6..18, Y 4..12 (10.92 m × 7.28 m).
inline void GroundFloor(Model& m) {
    // The long symbols: a face, a crossed brace with weak ends, a mud wall and the other face.
    auto full = [](KabeRec k) { return Faced(k, KABE_MUKAIKOU, 0, 4, 0, 3, 3, 5); };
    Add(m, 0, 0, full(Wall(6, 4, 8, 4)));
    m.kabe[0][0][0].tasuki = 1;
    Add(m, 0, 0, Faced(Wall(8, 4, 10, 4), KABE_MADO, 1, 0, 0, 0, 2, 3));
    Add(m, 0, 0, full(Wall(10, 4, 11, 4)));
    Add(m, 0, 0, full(Wall(11, 4, 12, 4)));
    Add(m, 0, 0, Faced(Wall(12, 4, 14, 4), KABE_TO, 5, 0, 0, 0, 2, 0)); // 片開き, swinging in
    Add(m, 0, 0, full(Wall(14, 4, 18, 4)));
    Add(m, 0, 0, full(Wall(6, 12, 10, 12)));
    Add(m, 0, 0, Faced(Wall(10, 12, 12, 12), KABE_MADO, 10, 0, 0, 0, 2, 0)); // 出窓2
    Add(m, 0, 0, Faced(Wall(12, 12, 14, 12), KABE_TO, 6, 0, 0, 0, 0, 3));    // 両開き
    Add(m, 0, 0, full(Wall(14, 12, 18, 12)));
    Add(m, 0, 0, full(Wall(6, 4, 6, 8)));
    Add(m, 0, 0, full(Wall(6, 8, 6, 12)));
    Add(m, 0, 0, full(Wall(18, 4, 18, 6)));
    Add(m, 0, 0, full(Wall(18, 6, 18, 7)));
    Add(m, 0, 0, full(Wall(18, 7, 18, 12)));
    // Inside: two pairs of walls one module apart, and an oblique wall of slope 1:2.
    Add(m, 0, 0, full(Wall(10, 4, 10, 12)));
    Add(m, 0, 0, full(Wall(11, 4, 11, 8)));
    Add(m, 0, 0, full(Wall(6, 8, 18, 8)));
    Add(m, 0, 0, full(Wall(6, 9, 10, 9)));
    Add(m, 0, 0, full(Wall(12, 8, 16, 10)));
    ColumnsAtWallEnds(m, 0);
    for (int c = 0; c < m.hashiraCount[0][0]; ++c) {
        HashiraRec& h = m.hashira[0][0][c];
        if ((h.x == 6 || h.x == 18) && (h.y == 4 || h.y == 12))
            h.shurui = HASHIRA_TOOSHI_12;
    }
    m.hashira[0][0][2].rekka = REKKA_ARI;
    m.hashira[0][0][3].desumi = 1;

    // Forty regions of 2 × 1 modules over the floor, kinds in turn and a load on every fifth, then the largest
    // rectangle over all of them and two triangles of roof beside.
    constexpr int KINDS[] = {0, 1, 2, 3, 4, 5, 8, 9, 14, 15, 16, 17, 18, 19};
    int n = 0;
    for (int y = 4; y < 12 && n < 39; ++y)
        for (int x = 6; x < 18 && n < 39; x += 2, ++n)
            Add(m, 0, 0, Rect(x, y, x + 2, y + 1, KINDS[n % 14], 0.0, n % 5 == 4 ? 600.0 : 0.0));
    Add(m, 0, 0, Rect(6, 4, 18, 12, SAIDAI_KUKEI));
    Add(m, 0, 0, Tri(18, 4, 20, 4, 18, 8, KARUI_YANE));
    Add(m, 0, 0, Tri(18, 8, 20, 12, 18, 12, OMOI_YANE));

    // What the user wrote around the house: far left, far below, a north mark far to the upper right.
    Add(m, 0, 0, Moji(7, 5, 9, 7, u"和室 8帖"));
    Add(m, 0, 0, Moji(13, 11, 17, 11, u"居間・食堂"));
    // 39 characters, as many as the text dialog takes.
    Add(m, 0, 0,
        Moji(12, 17, 12, 17, u"隣地境界線から外壁まで三メートル以上の空地を確保する（既存塀は撤去予定）ＡＢＣ"));
    Add(m, 0, 0, Moji(2, 8, 2, 8, u"@物置（既存不適格）"));
    Add(m, 0, 0, Moji(23, 1, 23, 1, u"*45"));
    Add(m, 0, 0, Line(3, 2, 23, 2, SEN_ITTEN_KUSARISEN, MakeColour(255, 0, 0), -0.5, -0.3, 0.5, -0.3));
    Add(m, 0, 0, Line(3, 15, 23, 15, SEN_FUTOSEN, MakeColour(0, 0, 255), 0.0, 0.5, 0.0, 0.5));
    Add(m, 0, 0, Line(4, 3, 20, 14, SEN_NAKASEN, MakeColour(0, 128, 0)));
}

// Upper floor: X 6..14, Y 4..10.
inline void UpperFloor(Model& m) {
    auto full = [](KabeRec k) { return Faced(k, KABE_MUKAIKOU, 0, 5, 1, 2, 3, 5); };
    Add(m, 0, 1, full(Wall(6, 4, 14, 4)));
    Add(m, 0, 1, full(Wall(6, 10, 14, 10)));
    Add(m, 0, 1, full(Wall(6, 4, 6, 10)));
    Add(m, 0, 1, full(Wall(14, 4, 14, 10)));
    Add(m, 0, 1, full(Wall(10, 4, 10, 10)));
    Add(m, 0, 1, full(Wall(11, 4, 11, 10)));
    ColumnsAtWallEnds(m, 1);
    Add(m, 0, 1, Rect(6, 4, 14, 10, OMOI_YANE));
    Add(m, 0, 1, Rect(6, 4, 14, 10, SAIDAI_KUKEI));
    Add(m, 0, 1, Moji(7, 6, 9, 8, u"洋室（主寝室）"));
    Add(m, 0, 1, Line(4, 12, 16, 12, SEN_TENSEN, MakeColour(128, 0, 128)));
}

inline std::unique_ptr<Document> House() {
    auto doc = ::House(0.91);
    Model& m = doc->model;
    m.kaisuu[0] = m.kaisuu[1] = 1;
    GroundFloor(m);
    UpperFloor(m);
    NullMainWindowPort port;
    CopySlotData(m, port, 0, 1, SLOT_COPY, 0b11);
    // 改修案１: structural plywood on the short walls of the ground floor's north side and on the upper floor's pair.
    for (int i : {2, 3})
        m.kabe[1][0][i].menzai1 = m.kabe[1][0][i].menzai2 = 5;
    m.kabe[1][1][4].menzai1 = 5;
    doc->overview.snowDepth = 0.52;
    doc->editor.curPlan = 0;
    return doc;
}

} // namespace crowded
