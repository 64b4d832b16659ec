// Quarter strips, rigidity ratio and Fs.
#include "engine/QuarterSums.h"

#include "engine/EngineMath.h"
#include "state/EditorState.h"
#include "state/EvalResults.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

// Lines on a strip's inner line count in the strip, within the tolerance of the strip boundaries.
constexpr double STRIP_TOL = 0.00001;

// Rs of one direction and the mean it is taken against; Fs rises from 0.5 at Rs 0 to 1.0 at Rs 0.6.
double FsOf(double rs) {
    // Fs runs from 0.5 to 1.0 along this curve. For example, Rs 0.3 gives 1 / (2 − 0.5) ≈ 0.667.
    // Any Rs of 0.6 or more gives 1.0.
    return rs < 0.6 ? 1.0 / (2.0 - rs / 0.6) : 1.0;
}

// Writes only the entries of plan p for floors below floors, in both directions. lQr is sumL over
// qr for each floor and load variant. Rs is a floor's lQr over the mean of the floors. For
// example, two floors with lQr 1.2 and 0.8 have mean 1.0, so Rs is 1.2 and 0.8, and Fs is 1.0 for
// both.
void RigidityRatio(const double (&sumL)[2][3][3][LOAD_VARIANTS], const double (&qr)[3][3], int p, int floors,
                   double (&lQr)[2][3][3][LOAD_VARIANTS], double (&lQrMean)[2][3][SCORE_CASES],
                   double (&rs)[2][3][3][SCORE_CASES], double (&fs)[2][3][3][SCORE_CASES]) {
    for (int d = 0; d < 2; ++d) {
        for (int f = 0; f < floors; ++f)
            for (int v = 0; v < LOAD_VARIANTS; ++v)
                lQr[d][p][f][v] = SafeDiv(sumL[d][p][f][v], qr[p][f]);
        for (int k = 0; k < SCORE_CASES; ++k) {
            double sum = 0.0;
            for (int f = 0; f < floors; ++f)
                sum += lQr[d][p][f][FLOOR_CASE_VARIANT[f][k]];
            // floors is above zero here because CalcRigidityRatio returns before calling when a
            // plan has no storeys.
            const double mean = sum / floors;
            lQrMean[d][p][k] = mean;
            // The numerator reads every floor in the first floor's variant of the case, as the scores read qw.
            for (int f = 0; f < floors; ++f) {
                rs[d][p][f][k] = SafeDiv(lQr[d][p][f][CASE_VARIANT[k]], mean);
                fs[d][p][f][k] = FsOf(rs[d][p][f][k]);
            }
        }
    }
}

} // namespace

// Adds to pw, regionWallAmount and pwSnow without clearing them, so they must be zeroed before the
// first call for a floor. It reads the quarter lines that CalcQuarterStrips writes.
void AddQuarterStrips(const Model& m, const Overview& o, int plan, int floor, StrengthResults& r) {
    const int p = plan, f = floor;
    const bool withSnow = o.snowDepth != 0.0;
    auto add = [&](int list, const int* walls, const int* keys, int count) {
        for (int n = 0; n < UsedCount(count, KABE_LIST_MAX); ++n) {
            const int i = walls[n];
            // A list entry outside the floor's used walls is skipped.
            if (i < 0 || i >= UsedCount(m.kabeCount[p][f], MAX_KABE))
                continue;
            const KabeRec& w = m.kabe[p][f][i];
            if (w.shurui != KABE_MUKAIKOU)
                continue; // walls with openings stand in no strip
            // A wall along the list's axis counts whole on its line; an oblique wall half at each end's line.
            const bool along = list == 0 ? w.y1 == w.y2 : w.x1 == w.x2;
            // For an oblique wall, keys[n] supplies the grid line that this list entry stands for.
            const int line = along ? (list == 0 ? w.y1 : w.x1) : keys[n];
            if (!OnGrid(line))
                continue;
            const double share = along ? 1.0 : 0.5;
            const KabeKeisanRec& b = r.kabeKeisan[p][f][i][KABE_CASE_BOTH];
            const KabeKeisanSnowRec& s = r.kabeKeisanSnow[p][f][i][KABE_CASE_BOTH];
            // List 0 holds X-direction walls. They are placed by their Y position and count their
            // X strength and multiplier. List 1 is the Y counterpart.
            const double pos = list == 0 ? m.toorishinY[line] : m.toorishinX[line];
            double strength = 0.0, amount = 0.0, snow = 0.0;
            if (list == 0) {
                strength = b.strengthX, amount = b.bairitsuX, snow = s.strengthX;
            } else {
                strength = b.strengthY, amount = b.bairitsuY, snow = s.strengthY;
            }
            const int low = list == 0 ? 0 : 2;
            const double lowLine = list == 0 ? r.quarterY[1][p][f] : r.quarterX[1][p][f];
            const double highLine = list == 0 ? r.quarterY[2][p][f] : r.quarterX[2][p][f];
            for (int side : {low, low + 1}) {
                // STRIP_TOL keeps a wall lying exactly on a quarter line inside the strip. For
                // example, with quarterY[1] at 2.5, a wall at 2.500005 still counts in side ａ.
                const bool in = side == low ? pos <= lowLine + STRIP_TOL : pos >= highLine - STRIP_TOL;
                if (!in)
                    continue;
                r.pw[side][p][f] += strength * share;
                r.regionWallAmount[side][p][f] += amount * share;
                // pwSnow is touched only when a snow depth is given. Otherwise it keeps whatever
                // it held.
                if (withSnow)
                    r.pwSnow[side][p][f] += snow * share;
            }
        }
    };
    add(0, r.kabeListX[p][f], r.kabeListXKey[p][f], r.kabeListXCount[p][f]);
    add(1, r.kabeListY[p][f], r.kabeListYKey[p][f], r.kabeListYCount[p][f]);
}

// Like AddQuarterStrips, this adds to pw without clearing it. A column adds no wall amount.
void AddHashiraPw(const Model& m, const Overview& o, int plan, int floor, const EvalResults& ev, StrengthResults& r) {
    const int p = plan, f = floor;
    const bool withSnow = o.snowDepth != 0.0;
    for (int k = 0; k < UsedCount(m.hashiraCount[p][f], MAX_HASHIRA); ++k) {
        const HashiraRec& h = m.hashira[p][f][k];
        if (!OnGrid(h.x) || !OnGrid(h.y))
            continue;
        const HashiraKeisanRec& c = ev.hashiraKeisan[p][f][k];
        const double x = m.toorishinX[h.x], y = m.toorishinY[h.y];
        // One flag per side. A corner column can count in both ａ (with its X strength) and イ (with
        // its Y strength).
        const bool in[QUARTER_SIDES] = {y <= r.quarterY[1][p][f] + STRIP_TOL, y >= r.quarterY[2][p][f] - STRIP_TOL,
                                        x <= r.quarterX[1][p][f] + STRIP_TOL, x >= r.quarterX[2][p][f] - STRIP_TOL};
        for (int s = 0; s < QUARTER_SIDES; ++s) {
            if (!in[s])
                continue;
            const double strength = s < 2 ? c.strengthX : c.strengthY;
            r.pw[s][p][f] += strength;
            // A column adds the same strength to pwSnow as to pw, because no snow strength is read
            // for columns.
            if (withSnow)
                r.pwSnow[s][p][f] += strength;
        }
    }
}

void CalcRigidityRatio(const Model& m, const Overview& o, int plan, StrengthResults& r) {
    const int p = plan;
    const int floors = StoreyCount(m, p);
    if (floors == 0)
        return;
    RigidityRatio(r.sumL, r.qr, p, floors, r.lQr, r.lQrMean, r.rs, r.fs);
    // The snow arrays are computed only when a snow depth is given. Otherwise they keep their
    // previous values.
    if (o.snowDepth != 0.0)
        RigidityRatio(r.sumLSnow, r.qrSnow, p, floors, r.lQrSnow, r.lQrMeanSnow, r.rsSnow, r.fsSnow);
}
