// Drawing of the centres of mass and rigidity and of the eccentricity box.
#include "plan/DrawCentres.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineMath.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "state/Document.h"

namespace {

// The ratio the box stands for: a centre of rigidity inside it has Re below this.
constexpr double RE_LIMIT = 0.15;

constexpr double MASS_STROKE = 7.1; // half a diagonal of the mass marker, px
constexpr int MASS_RADIUS = 7;
constexpr int CROSS_ARM = 10;

// The two arrowheads that show the loading senses of variants 1..4, points relative to the centre of rigidity:
// the horizontal arm, then the vertical arm.
constexpr Point ARROWHEADS[4][2][3] = {
    {{{-6, -2}, {-10, 0}, {-5, 3}}, {{-2, -6}, {0, -10}, {3, -5}}},
    {{{6, -2}, {10, 0}, {5, 3}}, {{-2, -6}, {0, -10}, {3, -5}}},
    {{{-6, -2}, {-10, 0}, {-5, 3}}, {{-2, 6}, {0, 10}, {3, 5}}},
    {{{6, -2}, {10, 0}, {5, 3}}, {{-2, 6}, {0, 10}, {3, 5}}},
};

// A pixel value cut toward zero; a value far off the sheet is held at a bound so that the cut stays defined.
int Trunc(double v) {
    constexpr double FAR = 1e9;
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -FAR, FAR));
}

struct Frame {
    double x0, y0; // the reference lines, m
    double ppm;
    Point At(double x, double y) const { return {Trunc((x + x0) * ppm), Trunc((y0 - y) * ppm)}; }
};

void Cross(Canvas& c, Point r) {
    c.Line(r.x - CROSS_ARM, r.y, r.x + CROSS_ARM, r.y);
    c.Line(r.x, r.y - CROSS_ARM, r.x, r.y + CROSS_ARM);
}

// The box of a variant around the centre of mass m: the horizontal extent from rey, the vertical one from rex, so
// that ex / rey and ey / rex stay below the limit inside it.
void Box(Canvas& c, Point m, double rex, double rey, double ppm) {
    const double hx = RE_LIMIT * rey * ppm, hy = RE_LIMIT * rex * ppm;
    c.Rectangle(Trunc(m.x - hx), Trunc(m.y - hy), Trunc(m.x + hx) + 1, Trunc(m.y + hy) + 1);
}

void SetPenColourWidth(Canvas& c, int row, int width) {
    c.pen().colour = PALETTE[row];
    c.pen().width = width;
}

} // namespace

void DrawCentres(Canvas& c, const Document& doc, int plan) {
    const EditorState& e = doc.editor;
    const StrengthResults& s = doc.strength;
    const Model& m = doc.model;
    const int p = plan, f = e.curFloor;
    if (!OnPlan(p) || f < 0 || f >= MAX_FLOORS)
        return;
    // The snow case only where there is one: without a snow depth its results are not computed.
    const bool snow = e.dispSnow != 0 && doc.overview.snowDepth != 0.0;
    const auto& rigidity = snow ? s.rigidityCentreSnow : s.rigidityCentre;
    const auto& radius = snow ? s.elasticRadiusSnow : s.elasticRadius;
    const int fx = doc.grid.firstMainLine[0], fy = doc.grid.firstMainLine[1];
    const Frame frame{OnGrid(fx) ? GridX(m, fx) : 0.0, OnGrid(fy) ? GridY(m, fy) : 0.0, e.pixPerMetre};

    c.SetPen(Pen{PALETTE[PAL_MASS], 3, PenStyle::Solid, PenMode::Copy});
    c.SetBrushStyle(BrushStyle::Clear);

    // A floor without weight has its centre at (0, 0): no marker, and no box, which would have nothing to stand
    // around.
    const double gx = s.centreOfMass[0][p][f], gy = s.centreOfMass[1][p][f];
    const bool massDrawn = gx != 0.0 || gy != 0.0;
    const Point mass = frame.At(gx, gy);
    if (massDrawn) {
        c.Line(Trunc(mass.x - MASS_STROKE), Trunc(mass.y - MASS_STROKE), Trunc(mass.x + MASS_STROKE),
               Trunc(mass.y + MASS_STROKE));
        c.Line(Trunc(mass.x + MASS_STROKE), Trunc(mass.y - MASS_STROKE), Trunc(mass.x - MASS_STROKE),
               Trunc(mass.y + MASS_STROKE));
        c.Ellipse(mass.x - MASS_RADIUS, mass.y - MASS_RADIUS, mass.x + MASS_RADIUS, mass.y + MASS_RADIUS);
    }

    auto drawn = [&](int v) { return rigidity[0][p][f][v] != 0.0 || rigidity[1][p][f][v] != 0.0; };
    auto point = [&](int v) { return frame.At(rigidity[0][p][f][v], rigidity[1][p][f][v]); };
    auto box = [&](int v) {
        if (massDrawn)
            Box(c, mass, radius[0][p][f][v], radius[1][p][f][v], frame.ppm);
    };

    const int suji = doc.overview.sujikaiHoukou;
    if (suji == 1) {
        // The four senses of loading, each with its arrowheads.
        for (int v = 1; v < LOAD_VARIANTS; ++v) {
            SetPenColourWidth(c, PAL_RIGIDITY_VARIANT + v, 1);
            if (!drawn(v))
                continue;
            const Point r = point(v);
            Cross(c, r);
            c.Ellipse(r.x - 6, r.y - 6, r.x + 7, r.y + 7);
            for (const auto& arm : ARROWHEADS[v - 1])
                c.Polyline({{r.x + arm[0].x, r.y + arm[0].y},
                            {r.x + arm[1].x, r.y + arm[1].y},
                            {r.x + arm[2].x, r.y + arm[2].y}});
            box(v);
        }
    } else if (suji == 0) {
        SetPenColourWidth(c, snow ? PAL_RIGIDITY_SNOW : PAL_RIGIDITY, 3);
        if (!drawn(0))
            return;
        const Point r = point(0);
        Cross(c, r);
        c.Ellipse(r.x - 7, r.y - 7, r.x + 8, r.y + 8);
        c.pen().width = 1;
        box(0);
    }
}
