// JSON members of the evaluation results.
#include "evaluation/EvalJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <type_traits>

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
    if (snow) {
        PerCase(m, "eKflSnow", ev.eKflSnow, p, top);
        PerCase(m, "edQuSnow", ev.edQuSnow, p, top);
        PerCase(m, "scoreSnow", ev.scoreSnow, p, top);
        List(m.Next("minScoreSnow"), ev.minScoreSnow[p], SCORE_CASES);
        m.Next("minScoreCaseSnow") << ev.minScoreCaseSnow[p];
        PerFloor(m, "floorScoreCaseSnow", ev.floorScoreCaseSnow, p, top);
    }
}
