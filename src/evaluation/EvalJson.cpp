// JSON members of the evaluation results.
#include "evaluation/EvalJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <type_traits>

#include "evaluation/NchiKanamono.h"
#include "model/Document.h"

namespace {

void Number(std::ostream& out, double v) {
    if (!std::isfinite(v)) {
        out << "null";
        return;
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.write(buf, ec == std::errc() ? end - buf : 0);
}

template <class T, std::size_t N> void List(std::ostream& out, const T (&values)[N], int count) {
    out << '[';
    for (int i = 0; i < count; ++i) {
        if (i)
            out << ", ";
        if constexpr (std::is_floating_point_v<T>)
            Number(out, values[i]);
        else
            out << values[i];
    }
    out << ']';
}

class Members {
public:
    explicit Members(std::ostream& out) : out_(out) {}
    std::ostream& Next(const char* name) {
        out_ << (first_ ? "" : ",\n") << "  \"" << name << "\": ";
        first_ = false;
        return out_;
    }

private:
    std::ostream& out_;
    bool first_ = true;
};

// [dir][floor 0..top][case]
void PerCase(Members& m, const char* name, const double (&a)[2][3][3][SCORE_CASES], int p, int top) {
    std::ostream& out = m.Next(name);
    out << '[';
    for (int dir = 0; dir < 2; ++dir) {
        out << (dir ? ", [" : "[");
        for (int f = 0; f <= top; ++f) {
            if (f)
                out << ", ";
            List(out, a[dir][p][f], SCORE_CASES);
        }
        out << ']';
    }
    out << ']';
}

// [dir][floor 0..top]
void PerFloor(Members& m, const char* name, const int (&a)[2][3][3], int p, int top) {
    std::ostream& out = m.Next(name);
    out << '[';
    for (int dir = 0; dir < 2; ++dir) {
        if (dir)
            out << ", ";
        List(out, a[dir][p], top + 1);
    }
    out << ']';
}

// One value per column of floors 0..top: [floor][column].
template <class Rec, class Value>
void PerColumn(Members& m, const char* name, const Document& doc, const Rec (&recs)[3][3][MAX_HASHIRA], int p, int top,
               Value value) {
    std::ostream& out = m.Next(name);
    out << '[';
    for (int f = 0; f <= top; ++f) {
        out << (f ? ", [" : "[");
        int n = std::clamp(doc.model.hashiraCount[p][f], 0, MAX_HASHIRA);
        for (int i = 0; i < n; ++i) {
            if (i)
                out << ", ";
            auto v = value(recs[p][f][i]);
            if constexpr (std::is_floating_point_v<decltype(v)>)
                Number(out, v);
            else
                out << v;
        }
        out << ']';
    }
    out << ']';
}

// The hardware class as the hover text gives it: of the larger pull-out force under the converted N-value method
// (hikinukiKeisan 1), else of the larger N value; a value at a bound stays in the class.
int KanamonoClass(int hikinukiKeisan, double nchiX, double nchiY, double hikinukiX, double hikinukiY) {
    if (hikinukiKeisan == 1)
        return NchiKanamonoClass(std::max(hikinukiX, hikinukiY), HIKINUKI_KANAMONO_BOUNDS, BOUND_EXCEEDS);
    return NchiKanamonoClass(std::max(nchiX, nchiY), NCHI_KANAMONO_BOUNDS, BOUND_EXCEEDS);
}

} // namespace

void WriteEvalJson(const Document& doc, std::ostream& out) {
    int p = std::clamp(doc.editor.curPlan, 0, PLAN_COUNT - 1);
    int top = std::clamp(doc.model.kaisuu[p], 0, MAX_FLOORS - 1);
    const EvalResults& ev = doc.eval;
    bool snow = doc.overview.snowDepth != 0.0;
    Members m(out);
    PerCase(m, "eKfl", ev.eKfl, p, top);
    PerCase(m, "edQu", ev.edQu, p, top);
    PerCase(m, "score", ev.score, p, top);
    List(m.Next("minScore"), ev.minScore[p], SCORE_CASES);
    m.Next("minScoreCase") << ev.minScoreCase[p];
    PerFloor(m, "floorScoreCase", ev.floorScoreCase, p, top);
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
        List(m.Next("minScoreSnow"), ev.minScoreSnow[p], SCORE_CASES);
        m.Next("minScoreCaseSnow") << ev.minScoreCaseSnow[p];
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
}
