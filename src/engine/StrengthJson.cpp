// JSON members of the strength results.
#include "engine/StrengthJson.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>

#include "engine/StrengthResults.h"

namespace {

// Shortest text that reads back as the same double, whatever the locale. No result should ever be NaN or
// infinite; if one were, JSON has no number for it and it prints as null.
void Put(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

void Put(std::string& out, int v) {
    out += std::to_string(v);
}

template <class T, std::size_t N> void Put(std::string& out, const T (&a)[N]) {
    out += '[';
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            out += ',';
        Put(out, a[i]);
    }
    out += ']';
}

class Writer {
public:
    explicit Writer(std::ostream& out) : out_(out) {}
    template <class T> void Key(const char* name, const T& value) {
        std::string line = first_ ? "  \"" : ",\n  \"";
        first_ = false;
        line += name;
        line += "\": ";
        Put(line, value);
        out_ << line;
    }

private:
    std::ostream& out_;
    bool first_ = true;
};

} // namespace

void WriteStrengthJson(const StrengthResults& r, std::ostream& out) {
    Writer w(out);
#define KEY(name) w.Key(#name, r.name)
    // Region weights and areas.
    KEY(rectArea);
    KEY(triArea);
    KEY(rectFloorArea);
    KEY(triFloorArea);
    KEY(rectCalcArea);
    KEY(triCalcArea);
    KEY(floorArea);
    KEY(kaberyouMenseki);
    KEY(calcFloorArea);
    KEY(calcFloorAreaSnow);
    KEY(storeyWeight);
    KEY(storeyWeightSnow);
    KEY(storeyWeightMoment);
    KEY(storeyWeightMomentSnow);
    KEY(roofAreaSum);
    KEY(wallAreaSum);
    KEY(floorAreaSum);
    KEY(roofAreaSumSnow);
    KEY(wallAreaSumSnow);
    KEY(floorAreaSumSnow);
    KEY(juushinWeight);
    KEY(juushinMoment);
    KEY(calcAreaMoment);
    KEY(stripCalcArea);
    // Centre of mass and floor extents.
    KEY(centreOfMass);
    KEY(centreOfMassSnow);
    KEY(yukaRange);
    KEY(maxRectGiven);
    // Quarter strips and shape factor.
    KEY(quarterX);
    KEY(quarterY);
    KEY(regionArea);
    KEY(regionKaberyouMenseki);
    KEY(shortSide);
    KEY(shapeFactor);
    // Required strength by table.
    KEY(unitQr);
    KEY(unitQrRegion);
    KEY(unitQrSnow);
    KEY(qr);
    KEY(qrSnow);
    KEY(qrRegion);
    KEY(qrRegionSnow);
    KEY(reqWallAmount);
    KEY(reqWallAmountRegion);
    KEY(kfl);
    KEY(kflSnow);
    // Required strength by the seismic shear distribution.
    KEY(sumW);
    KEY(sumWSnow);
    KEY(alpha);
    KEY(alphaSnow);
    KEY(buildingHeight);
    KEY(buildingHeightSnow);
    KEY(periodT);
    KEY(periodTSnow);
    KEY(tc);
    KEY(rt);
    KEY(rtSnow);
    KEY(ai);
    KEY(aiSnow);
    // Floor outline, wall lists and outer sides of the diagnosis.
    KEY(kabeListX);
    KEY(kabeListXKey);
    KEY(kabeListXCount);
    KEY(kabeListY);
    KEY(kabeListYKey);
    KEY(kabeListYCount);
    KEY(outlineSeg);
    KEY(outlineSegCount);
    KEY(edgeKabeIndex);
    KEY(edgeKabeKind);
    KEY(edgeLength);
    KEY(edgeLengthSolid);
    // Floor sums, centre of rigidity, eccentricity and torsion.
    KEY(qw);
    KEY(qwSnow);
    KEY(wallAmount);
    KEY(sumL);
    KEY(sumLSnow);
    KEY(sumLMoment);
    KEY(sumLMomentSnow);
    KEY(rigidityCentre);
    KEY(rigidityCentreSnow);
    KEY(eccentricity);
    KEY(eccentricitySnow);
    KEY(torsionI);
    KEY(torsionISnow);
    KEY(kr);
    KEY(krSnow);
    KEY(elasticRadius);
    KEY(elasticRadiusSnow);
    KEY(re);
    KEY(reSnow);
    KEY(fep);
    KEY(fepSnow);
    KEY(lineStiffness);
    KEY(lineQr);
    // Quarter strips, rigidity ratio and Fs.
    KEY(pw);
    KEY(pwSnow);
    KEY(regionWallAmount);
    KEY(lQr);
    KEY(lQrSnow);
    KEY(lQrMean);
    KEY(lQrMeanSnow);
    KEY(rs);
    KEY(rsSnow);
    KEY(fs);
    KEY(fsSnow);
#undef KEY
}

namespace {

void PutRec(std::string& out, const KabeKeisanRec& k) {
    bool first = true;
    auto field = [&](const char* name, auto v) {
        out += first ? "{\"" : ",\"";
        first = false;
        out += name;
        out += "\":";
        Put(out, v);
    };
#define F(name) field(#name, k.name)
    F(kaishuFlag), F(kaishuChuui), F(hokyouNo), F(classTop), F(classLower), F(endsUnderFloor), F(kabeClass);
    F(setsugou), F(kiso), F(hasElements), F(strengthDx), F(strengthDy), F(length), F(effectiveLength);
    F(joinedLength), F(dx), F(dy), F(hashiraDx), F(hashiraDy), F(strength), F(stiffness), F(rekkaFactor);
    F(reductionFactor), F(reducedStrength), F(reducedStiffness), F(appliedFactor), F(openingFactor);
    F(strengthX), F(strengthY), F(stiffnessX), F(stiffnessY), F(centroidX), F(centroidY), F(endX1), F(endY1);
    F(endX2), F(endY2), F(lyX1), F(lxY1), F(lyX2), F(lxY2), F(centreDistX1), F(centreDistY1), F(centreDistX2);
    F(centreDistY2), F(lyXsq1), F(lxYsq1), F(lyXsq2), F(lxYsq2), F(weight), F(bairitsu), F(bairitsuX);
    F(bairitsuY), F(faceFlag1), F(faceFlag2);
#undef F
    out += '}';
}

void PutRec(std::string& out, const KabeKeisanSnowRec& k) {
    bool first = true;
    auto field = [&](const char* name, double v) {
        out += first ? "{\"" : ",\"";
        first = false;
        out += name;
        out += "\":";
        Put(out, v);
    };
#define F(name) field(#name, k.name)
    F(reductionFactor), F(reducedStrength), F(reducedStiffness), F(appliedFactor), F(strengthX), F(strengthY);
    F(stiffnessX), F(stiffnessY), F(endX1), F(endY1), F(endX2), F(endY2), F(lyX1), F(lxY1), F(lyX2), F(lxY2);
    F(centreDistX1), F(centreDistY1), F(centreDistX2), F(centreDistY2), F(lyXsq1), F(lxYsq1), F(lyXsq2);
    F(lxYsq2);
#undef F
    out += '}';
}

// [plan][floor][wall][case], walls below the count of the plan and floor only: the records beyond it are stale.
template <class Rec>
void PutWalls(std::string& out, const Rec (&recs)[PLAN_COUNT][MAX_FLOORS][MAX_KABE][LOAD_VARIANTS], const Model& m) {
    out += '[';
    for (int p = 0; p < PLAN_COUNT; ++p) {
        out += p ? ",[" : "[";
        for (int f = 0; f < MAX_FLOORS; ++f) {
            out += f ? ",[" : "[";
            const int n = m.kabeCount[p][f] < 0 ? 0 : (m.kabeCount[p][f] > MAX_KABE ? MAX_KABE : m.kabeCount[p][f]);
            for (int i = 0; i < n; ++i) {
                out += i ? ",[" : "[";
                for (int c = 0; c < LOAD_VARIANTS; ++c) {
                    if (c)
                        out += ',';
                    PutRec(out, recs[p][f][i][c]);
                }
                out += ']';
            }
            out += ']';
        }
        out += ']';
    }
    out += ']';
}

} // namespace

void WriteKabeJson(const StrengthResults& r, const Model& m, const int (&desumiMap)[3][3][300][300],
                   std::ostream& out) {
    std::string line = "  \"kabeKeisan\": ";
    PutWalls(line, r.kabeKeisan, m);
    line += ",\n  \"kabeKeisanSnow\": ";
    PutWalls(line, r.kabeKeisanSnow, m);
    line += ",\n  \"kabeTanbu\": [";
    bool first = true;
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int f = 0; f < MAX_FLOORS; ++f)
            for (int x = 0; x < NODE_MAP_SIZE; ++x)
                for (int y = 0; y < NODE_MAP_SIZE; ++y)
                    for (int s = 0; s < 4; ++s)
                        if (const int code = r.kabeTanbu[p][f][x][y][s]) {
                            line += first ? "[" : ",[";
                            first = false;
                            for (int v : {p, f, x, y, s, code}) {
                                Put(line, v);
                                line += ',';
                            }
                            line.back() = ']';
                        }
    line += "],\n  \"desumiMap\": [";
    first = true;
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int f = 0; f < MAX_FLOORS; ++f)
            for (int x = 0; x < NODE_MAP_SIZE; ++x)
                for (int y = 0; y < NODE_MAP_SIZE; ++y)
                    if (const int code = desumiMap[p][f][x][y]) {
                        line += first ? "[" : ",[";
                        first = false;
                        for (int v : {p, f, x, y, code}) {
                            Put(line, v);
                            line += ',';
                        }
                        line.back() = ']';
                    }
    line += ']';
    out << line;
}
