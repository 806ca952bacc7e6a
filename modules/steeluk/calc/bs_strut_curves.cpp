#include "modules/steeluk/calc/bs_strut_curves.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace steeluk {
namespace {

enum CurveIndex : std::size_t { kA, kB, kC, kD };

constexpr std::array<StrutCurve, 4> kStrutCurves{{{'a', 2.0}, {'b', 3.5}, {'c', 5.5}, {'d', 8.0}}};

// Plates thicker than this take the next curve.
constexpr double kThickPlate = 0.04;

struct CurveChoice {
    CurveIndex y;
    CurveIndex z;
};

CurveIndex ByThickness(double t, CurveIndex thin) { return t <= kThickPlate ? thin : CurveIndex(thin + 1); }

CurveChoice SectionCurves(SHORT family, SHORT shape, const steelsect::SectionData& s, const BS59_MembParams& def)
{
    const double T = s.tf;
    switch (family) {
    case 11:
    case 12:
    case 13:
    case 16: {
        const CurveIndex c = def.Thermique != 0 ? kA : kC;
        return {c, c};
    }
    case 14: {
        const CurveIndex c = ByThickness(std::max(s.tw, T), kB);
        return {c, c};
    }
    case 15: {
        const CurveIndex c = ByThickness(T, kB);
        return {c, c};
    }
    case 4:
        if (shape >= 10 && shape <= 15) return {ByThickness(T, kB), ByThickness(T, kC)};
        return {ByThickness(T, kA), ByThickness(T, kB)};
    case 10:
    case 17:
    case 18: return {kB, ByThickness(T, kC)};
    default: return {kC, kC};
    }
}

// The definition's curve 1..4 (a..d) replaces the section's.
StrutCurve Chosen(SHORT userCurve, CurveIndex sectionCurve)
{
    if (userCurve >= 1 && userCurve <= 4) return kStrutCurves[static_cast<std::size_t>(userCurve - 1)];
    return kStrutCurves[sectionCurve];
}

}  // namespace

StrutCurvePair StrutCurves(SHORT family, SHORT shape, const steelsect::SectionData& flagged, const BS59_MembParams& def)
{
    const CurveChoice c = SectionCurves(family, shape, flagged, def);
    return {Chosen(def.CurveY, c.y), Chosen(def.CurveZ, c.z)};
}

}  // namespace steeluk
