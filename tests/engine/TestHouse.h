// Small houses built in memory for the engine's tests: a regular grid, regions and settings.
#pragma once

#include "TestDocument.h"
#include "engine/StrengthResults.h"

inline YukaRectRec Rect(int x1, int y1, int x2, int y2, int kind, double kaju = 0.0, double tsuika = 0.0) {
    YukaRectRec r{};
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.shiyou = kind;
    r.kaju = kaju;
    r.tsuika = tsuika;
    return r;
}

inline YukaTriRec Tri(int x1, int y1, int x2, int y2, int x3, int y3, int kind) {
    YukaTriRec t{};
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.x3 = x3;
    t.y3 = y3;
    t.shiyou = kind;
    return t;
}

// A started document on a grid of the given spacing, every line a main line.
inline std::unique_ptr<Document> House(double spacing = 1.0) {
    NullMainWindowPort port;
    auto doc = StartedDocument(port);
    for (int i = 0; i < GRID_LINES; ++i) {
        doc->model.toorishinX[i] = i * spacing;
        doc->model.toorishinY[i] = i * spacing;
    }
    return doc;
}

inline void AddRect(Document& doc, int plan, int floor, const YukaRectRec& r) {
    AppendRecord(doc.model.yukaRect[plan][floor], doc.model.yukaRectCount[plan][floor], r);
}

inline void AddTri(Document& doc, int plan, int floor, const YukaTriRec& t) {
    AppendRecord(doc.model.yukaTri[plan][floor], doc.model.yukaTriCount[plan][floor], t);
}
