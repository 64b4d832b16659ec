// JSON members of the evaluation results.
#include "evaluation/EvalJson.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "evaluation/NchiKanamono.h"
#include "platform/JsonWriter.h"
#include "state/Document.h"

namespace {

// Arrays of the evaluation, their items separated by a comma and a space.
constexpr const char* SEPARATOR = ", ";

// [dir][floor 0..top][case]
void PerCase(JsonMembers& m, const char* name, const double (&a)[2][3][3][SCORE_CASES], int p, int top) {
    // The plan index sits between direction and floor and is dropped from the output: with top 1
    // this writes two direction lists, each of two floor lists of SCORE_CASES values.
    JsonList dirs(m.Key(name), SEPARATOR);
    for (int dir = 0; dir < 2; ++dir) {
        JsonList floors(dirs.Item(), SEPARATOR);
        for (int f = 0; f <= top; ++f)
            PutJsonValue(floors.Item(), a[dir][p][f], SEPARATOR);
    }
}

// [dir][floor 0..top]
void PerFloor(JsonMembers& m, const char* name, const int (&a)[2][3][3], int p, int top) {
    // top + 1 integers per direction, so a two-storey plan (top 1) writes floors 0 and 1 and
    // leaves out the third slot.
    JsonList dirs(m.Key(name), SEPARATOR);
    for (int dir = 0; dir < 2; ++dir)
        PutJsonItems(dirs.Item(), a[dir][p], top + 1, SEPARATOR);
}

// One value per column of floors 0..top: [floor][column].
template <class Rec, class Value>
void PerColumn(JsonMembers& m, const char* name, const Document& doc, const Rec (&recs)[3][3][MAX_HASHIRA], int p,
               int top, Value value) {
    // One template serves both the plain and the snow column records, because the value lambda
    // picks the field to write.
    JsonList floors(m.Key(name), SEPARATOR);
    for (int f = 0; f <= top; ++f) {
        JsonList columns(floors.Item(), SEPARATOR);
        // Only columns within the model's count are written, so stale records beyond it stay out.
        // A negative count gives an empty list.
        const int n = std::clamp(doc.model.hashiraCount[p][f], 0, MAX_HASHIRA);
        for (int i = 0; i < n; ++i)
            PutJsonNumber(columns.Item(), value(recs[p][f][i]));
    }
}

} // namespace

void WriteEvalJson(const Document& doc, int plan, std::ostream& out) {
    // An out-of-range plan is clamped rather than rejected: plan 5 writes plan 2 and −1 writes
    // plan 0.
    int p = std::clamp(plan, 0, PLAN_COUNT - 1);
    // kaisuu is the index of the top floor, so the loops run over floors 0..top.
    int top = std::clamp(doc.model.kaisuu[p], 0, MAX_FLOORS - 1);
    const EvalResults& ev = doc.eval;
    // This is the same test CheckNchi uses to fill the snow column records, so the snow members
    // appear only when those were computed.
    bool snow = doc.overview.snowDepth != 0.0;
    std::string text;
    JsonMembers m(text, JsonLayout::Lines);
    PerCase(m, "eKfl", ev.eKfl, p, top);
    PerCase(m, "edQu", ev.edQu, p, top);
    PerCase(m, "score", ev.score, p, top);
    PutJsonValue(m.Key("minScore"), ev.minScore[p], SEPARATOR);
    PutJsonNumber(m.Key("minScoreCase"), ev.minScoreCase[p]);
    PerFloor(m, "floorScoreCase", ev.floorScoreCase, p, top);
    // The hardware class is not stored. It is derived here from the stored N values and pull-out
    // forces under the current hikinukiKeisan.
    const int hk = doc.overview.hikinukiKeisan;
    const auto& cols = ev.hashiraKeisan;
    PerColumn(m, "nchiX", doc, cols, p, top, [](const HashiraKeisanRec& r) { return r.nchiX; });
    PerColumn(m, "nchiY", doc, cols, p, top, [](const HashiraKeisanRec& r) { return r.nchiY; });
    PerColumn(m, "hikinukiX", doc, cols, p, top, [](const HashiraKeisanRec& r) { return r.hikinukiX; });
    PerColumn(m, "hikinukiY", doc, cols, p, top, [](const HashiraKeisanRec& r) { return r.hikinukiY; });
    PerColumn(m, "kanamono", doc, cols, p, top, [hk](const HashiraKeisanRec& r) {
        return KanamonoClass(hk, r.nchiX, r.nchiY, r.hikinukiX, r.hikinukiY);
    });
    if (snow) {
        PerCase(m, "eKflSnow", ev.eKflSnow, p, top);
        PerCase(m, "edQuSnow", ev.edQuSnow, p, top);
        PerCase(m, "scoreSnow", ev.scoreSnow, p, top);
        PutJsonValue(m.Key("minScoreSnow"), ev.minScoreSnow[p], SEPARATOR);
        PutJsonNumber(m.Key("minScoreCaseSnow"), ev.minScoreCaseSnow[p]);
        PerFloor(m, "floorScoreCaseSnow", ev.floorScoreCaseSnow, p, top);
        const auto& snowCols = ev.hashiraKeisanSnow;
        PerColumn(m, "nchiXSnow", doc, snowCols, p, top, [](const HashiraKeisanSnowRec& r) { return r.nchiXSnow; });
        PerColumn(m, "nchiYSnow", doc, snowCols, p, top, [](const HashiraKeisanSnowRec& r) { return r.nchiYSnow; });
        PerColumn(m, "hikinukiXSnow", doc, snowCols, p, top,
                  [](const HashiraKeisanSnowRec& r) { return r.hikinukiXSnow; });
        PerColumn(m, "hikinukiYSnow", doc, snowCols, p, top,
                  [](const HashiraKeisanSnowRec& r) { return r.hikinukiYSnow; });
        PerColumn(m, "kanamonoSnow", doc, snowCols, p, top, [hk](const HashiraKeisanSnowRec& r) {
            return KanamonoClass(hk, r.nchiXSnow, r.nchiYSnow, r.hikinukiXSnow, r.hikinukiYSnow);
        });
    }
    // Everything is assembled in text first and reaches the stream in one write.
    out << text;
}
