// JSON members of the strength results.
#include "engine/StrengthJson.h"

#include <cstring>
#include <ostream>
#include <string>

#include "platform/JsonWriter.h"
#include "state/StrengthResults.h"

namespace {

// Arrays of the results, their items separated by a comma alone.
constexpr const char* SEPARATOR = ",";

} // namespace

// Each member is written into text, sent to out and cleared before the next one, so text holds one
// array at a time. The order of the KEY lines below is the order of the members in the output.
void WriteStrengthJson(const StrengthResults& r, std::ostream& out) {
    // Each member goes out on its own: the whole text is some 300 kB, mostly of 0s, and a text that large grows by
    // copies of itself.
    std::string text;
    JsonMembers w(text, JsonLayout::Lines);
// KEY turns the field's own name into its JSON key, so renaming a field renames its member. The
// array goes in whole, with SEPARATOR between its items at every level.
#define KEY(name)                                                                                                      \
    PutJsonValue(w.Key(#name), r.name, SEPARATOR);                                                                     \
    out << text;                                                                                                       \
    text.clear()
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
    // tc is a single number for the run, set by CalcShearChain from the ground class, while its
    // neighbours are indexed by plan.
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

// Writes one wall record as an inline object, keyed by field name in the order listed. The lambda
// takes auto, so flags and counts reach PutJsonNumber in their own type.
void PutRec(std::string& out, const KabeKeisanRec& k) {
    out += '{';
    // members appends after the '{' just written, and the closing '}' is added only after every
    // field, so the braces wrap the whole member list.
    JsonMembers members(out, JsonLayout::Inline);
    auto field = [&](const char* name, auto v) { PutJsonNumber(members.Key(name), v); };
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

// The snow record holds a subset of the wall record's fields. Its lambda takes double, so each
// field is converted to double before it is written.
void PutRec(std::string& out, const KabeKeisanSnowRec& k) {
    out += '{';
    JsonMembers members(out, JsonLayout::Inline);
    auto field = [&](const char* name, double v) { PutJsonNumber(members.Key(name), v); };
#define F(name) field(#name, k.name)
    F(reductionFactor), F(reducedStrength), F(reducedStiffness), F(appliedFactor), F(strengthX), F(strengthY);
    F(stiffnessX), F(stiffnessY), F(endX1), F(endY1), F(endX2), F(endY2), F(lyX1), F(lxY1), F(lyX2), F(lxY2);
    F(centreDistX1), F(centreDistY1), F(centreDistX2), F(centreDistY2), F(lyXsq1), F(lxYsq1), F(lyXsq2);
    F(lxYsq2);
#undef F
    out += '}';
}

// Whether a row of a node map holds no code. Most rows hold none, and one comparison a row keeps the printout's
// time to the rows that do.
template <class Row> bool Empty(const Row& row) {
    // zero is value-initialised once for each Row type. memcmp compares bytes, so a row counts as
    // empty only when every byte of it is 0.
    static const Row zero{};
    return std::memcmp(&row, &zero, sizeof row) == 0;
}

// [plan][floor][wall][case], walls below the count of the plan and floor only: the records beyond it are stale.
template <class Rec>
void PutWalls(std::string& out, const Rec (&recs)[PLAN_COUNT][MAX_FLOORS][MAX_KABE][LOAD_VARIANTS], const Model& m) {
    // Every plan and floor gets its own list, even one with no walls, so the JSON positions
    // [plan][floor] match the array indices.
    JsonList plans(out, SEPARATOR);
    for (int p = 0; p < PLAN_COUNT; ++p) {
        JsonList floors(plans.Item(), SEPARATOR);
        for (int f = 0; f < MAX_FLOORS; ++f) {
            JsonList walls(floors.Item(), SEPARATOR);
            // The count is clamped to 0..MAX_KABE. A negative count writes no walls, and a larger
            // one stops at the end of the array. For example, a count of 7 writes walls 0 to 6,
            // each with all LOAD_VARIANTS cases.
            const int n = m.kabeCount[p][f] < 0 ? 0 : (m.kabeCount[p][f] > MAX_KABE ? MAX_KABE : m.kabeCount[p][f]);
            for (int i = 0; i < n; ++i) {
                JsonList cases(walls.Item(), SEPARATOR);
                for (int c = 0; c < LOAD_VARIANTS; ++c)
                    PutRec(cases.Item(), recs[p][f][i][c]);
            }
        }
    }
}

} // namespace

// The whole text is built first and written once at the end. It stays small because the wall lists
// stop at each count and the node maps keep only their non-zero entries.
void WriteKabeJson(const StrengthResults& r, const Model& m,
                   const int (&desumiMap)[PLAN_COUNT][MAX_FLOORS][GRID_LINES][GRID_LINES], std::ostream& out) {
    std::string text;
    JsonMembers w(text, JsonLayout::Lines);
    PutWalls(w.Key("kabeKeisan"), r.kabeKeisan, m);
    PutWalls(w.Key("kabeKeisanSnow"), r.kabeKeisanSnow, m);
    {
        // Each non-zero code becomes one flat entry. For example, code 5 on side 2 of node (3, 4),
        // plan 0, floor 1 gives [0, 1, 3, 4, 2, 5]. Entries follow plan, floor, x, y, side order.
        JsonList entries(w.Key("kabeTanbu"), SEPARATOR);
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int f = 0; f < MAX_FLOORS; ++f)
                for (int x = 0; x < NODE_MAP_SIZE; ++x) {
                    const auto& row = r.kabeTanbu[p][f][x];
                    // A row that is all zero is skipped whole, so the inner loops run only over
                    // rows holding at least one code.
                    if (Empty(row))
                        continue;
                    for (int y = 0; y < NODE_MAP_SIZE; ++y)
                        for (int s = 0; s < 4; ++s)
                            if (const int code = row[y][s]) {
                                const int entry[] = {p, f, x, y, s, code};
                                PutJsonValue(entries.Item(), entry, SEPARATOR);
                            }
                }
    }
    {
        // desumiMap comes from the caller, not from r. It has no side index, so each entry is
        // [plan, floor, x, y, code].
        JsonList entries(w.Key("desumiMap"), SEPARATOR);
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int f = 0; f < MAX_FLOORS; ++f)
                for (int x = 0; x < NODE_MAP_SIZE; ++x) {
                    const auto& row = desumiMap[p][f][x];
                    if (Empty(row))
                        continue;
                    for (int y = 0; y < NODE_MAP_SIZE; ++y)
                        if (const int code = row[y]) {
                            const int entry[] = {p, f, x, y, code};
                            PutJsonValue(entries.Item(), entry, SEPARATOR);
                        }
                }
    }
    // The four members reach out only here, with no surrounding braces, after the comma the caller
    // has already written.
    out << text;
}
