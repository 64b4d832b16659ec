// Records and small houses built in memory for the tests of every folder: one builder a record kind with the
// fields the tests set most, one adder for every kind, and a started document on a regular grid.
#pragma once

#include <string_view>
#include <type_traits>

#include "TestDocument.h"
#include "platform/Text.h"
#include "state/Kinds.h"

inline KabeRec Wall(int x1, int y1, int x2, int y2, int yobi = 0) {
    KabeRec k{};
    k.yobi = yobi;
    k.x1 = x1, k.y1 = y1, k.x2 = x2, k.y2 = y2;
    return k;
}

inline HashiraRec Column(int x, int y, int shurui = 1, int kanamono = 0, int desumi = 0) {
    HashiraRec h{};
    h.x = x, h.y = y;
    h.shurui = shurui, h.kanamono = kanamono, h.desumi = desumi;
    return h;
}

inline YukaRectRec Rect(int x1, int y1, int x2, int y2, int kind, double kaju = 0.0, double tsuika = 0.0) {
    YukaRectRec r{};
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    r.shiyou = kind, r.kaju = kaju, r.tsuika = tsuika;
    return r;
}

inline YukaTriRec Tri(int x1, int y1, int x2, int y2, int x3, int y3, int kind) {
    YukaTriRec t{};
    t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2, t.x3 = x3, t.y3 = y3;
    t.shiyou = kind;
    return t;
}

inline KisoRec Kiso(int x1, int y1, int x2, int y2, int shurui = 0) {
    KisoRec k{};
    k.x1 = x1, k.y1 = y1, k.x2 = x2, k.y2 = y2;
    k.shurui = shurui;
    return k;
}

// A gable (矢切) of the given height (m).
inline MojiRec Moji(int x1, int y1, int x2, int y2, std::u16string_view name) {
    MojiRec r{};
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    CopyText(r.name, name);
    return r;
}

inline YagiriRec Gable(int x1, int y1, int x2, int y2, double takasa = 0.0) {
    YagiriRec g{};
    g.x1 = x1, g.y1 = y1, g.x2 = x2, g.y2 = y2;
    g.takasa = takasa;
    return g;
}

// Appends rec to its kind's table on (plan, floor). Returns its index, or -1 when the table is full.
template <class Rec> int Add(Model& m, int plan, int floor, const Rec& rec) {
    int index = -1;
    ForEachKind(m, [&](auto kind) {
        if constexpr (std::is_same_v<typename decltype(kind)::Record, Rec>) {
            int& count = kind.count[plan][floor];
            if (AppendRecord(kind.table[plan][floor], count, rec))
                index = count - 1;
        }
    });
    return index;
}

template <class Rec> int Add(Document& doc, int plan, int floor, const Rec& rec) {
    return Add(doc.model, plan, floor, rec);
}

// A started document on a grid of the given spacing, every line a main line.
inline std::unique_ptr<Document> House(double spacing = 1.0) {
    auto doc = StartedDocument();
    for (int i = 0; i < GRID_LINES; ++i) {
        doc->model.toorishinX[i] = i * spacing;
        doc->model.toorishinY[i] = i * spacing;
    }
    return doc;
}
