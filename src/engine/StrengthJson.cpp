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
#undef KEY
}
