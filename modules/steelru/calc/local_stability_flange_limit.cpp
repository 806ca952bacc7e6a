#include <algorithm>
#include <array>
#include <cmath>

#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/local_stability_parts.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/flange_pair.h"

namespace steelru {

namespace {

using formulas::IsOneOf;
using formulas::kAbsent;

// h/tw from which the flange of a plastically designed beam takes the formula limits.
constexpr double kFlangePlasticDepthRatio = 2.7;

// One row of the flange limits of compressed members: a + b·lambdaBar, a equal to L or not.
struct FlangeLine {
    double aAtBase;
    double bAtBase;
    double aElsewhere;
    double bElsewhere;
};

constexpr FlangeLine kFlangeIorChannel{0.36, 0.10, 0.54, 0.15};
constexpr FlangeLine kFlangeAngleOrTee{0.4, 0.07, 0.5, 0.18};
constexpr FlangeLine kFlangeOutstand{0.43, 0.08, 0.43, 0.08};

double FlangeLineValue(const FlangeLine& line, bool atBase, double lambdaBar)
{
    return atBase ? line.aAtBase + line.bAtBase * lambdaBar : line.aElsewhere + line.bElsewhere * lambdaBar;
}

// Box flanges of an eccentrically compressed member (m above 0.3).
void BoxFlangeLimit(const StrengthInput& in, CODE_Result& result)
{
    const int state = in.member.stressState;
    if (state < 5 || state > 7) return;
    const StrengthSection& s = in.section;
    const bool useY = state == 5 || (state == 7 && s.flangeRatio > s.webRatio);
    const double m = std::fabs(useY ? in.member.eccentricityY : in.member.eccentricityZ);
    const double lambdaBar = in.member.lambdaBar;
    const double t = lambdaBar <= 2.0 + 0.04 * m ? 1.0 : (0.4 + 0.3 * lambdaBar) * (1.0 - 0.01 * m);
    if (m <= 0.3) return;
    double& limit = result.WebLimits[5];
    limit = m >= 1.0 ? t : formulas::Interpolate(limit, t, 0.3, 1.0, m);
}

// Flanges of members in bending only; false when h/tw cannot be formed for plastic design.
bool BendingFlangeLimit(const StrengthInput& in, double k, double* limit)
{
    const bool atBase = PanelIsBaseLength(in.member);
    if (!in.plastic.allowed) {
        *limit = atBase ? 0.5 : 0.75;
        return true;
    }
    if (!formulas::IsDivisor(in.section.webThickness)) return false;
    const double u = in.section.depth / in.section.webThickness;
    if (u >= kFlangePlasticDepthRatio / k) {
        *limit = atBase ? std::min(0.11 * u * k, 0.5) : std::min(0.16 * u * k, 0.75);
    } else {
        *limit = atBase ? 0.3 : 0.45;
    }
    return true;
}

// Flanges of compressed members; the outstand row is applied last and wins.
void CompressionFlangeLimit(const StrengthInput& in, double* limit)
{
    const StrengthSection& s = in.section;
    const bool atBase = PanelIsBaseLength(in.member);
    const double lambdaBar = std::clamp(in.member.lambdaBar, 0.8, 4.0);
    if (IsOneOf(s.group, {1, 2, 7, 9})) {
        *limit = FlangeLineValue(kFlangeIorChannel, atBase, lambdaBar);
    } else if (IsOneOf(s.shapeCode, {1, 2, 5, 6, 7, 71, 84})) {
        *limit = FlangeLineValue(kFlangeAngleOrTee, atBase, lambdaBar);
    }
    if (s.group == 8 || IsOneOf(s.shapeCode, {3, 4, 8, 9, 68, 69, 70, 81, 82, 83, 85, 86})) {
        *limit = FlangeLineValue(kFlangeOutstand, atBase, lambdaBar);
    }
}

// Whether a flange on one fibre is compressed at either tip (a positive stress compresses).
bool FlangeCompressed(const StrengthStresses& t, double sigmaY)
{
    return std::max(t.sigmaN + sigmaY + t.sigmaZ1, t.sigmaN + sigmaY + t.sigmaZ2) > kAbsent;
}

// The overhang ratio checked: of the unequal-flange I, the larger of its compressed flanges'
// (b x tf on fibre 1, b2 x tf2 on fibre 2), whichever is written first; of others, FlangeRatio.
double CheckedFlangeRatio(const StrengthInput& in)
{
    const StrengthSection& s = in.section;
    if (s.shapeCode != formulas::kUnequalFlangeI) return s.flangeRatio;
    const bool first = FlangeCompressed(in.stresses, in.stresses.sigmaY1);
    const bool second = FlangeCompressed(in.stresses, in.stresses.sigmaY2);
    // both compressed, or neither found so: the worse of the two
    if (first == second) return std::max(s.flangeRatio, s.flangeRatio2);
    return first ? s.flangeRatio : s.flangeRatio2;
}

}  // namespace

StrengthFault FlangeSlendernessLimit(const StrengthInput& in, CODE_Result& result)
{
    const StrengthSection& s = in.section;
    if (s.group == 4 || s.group == 5) return StrengthFault::None;
    if (s.group == 3) {
        BoxFlangeLimit(in, result);
        return std::isfinite(result.WebLimits[5]) ? StrengthFault::None : StrengthFault::SectionValue;
    }
    const int state = in.member.stressState;
    const bool bending = state >= 1 && state <= 3;
    const bool compressed = state >= 4 && state <= 7 && in.forces.N > kAbsent;
    if (!bending && !compressed) return StrengthFault::None;
    const double k = PlateFactorK(in.material);
    if (k <= 0.0) return StrengthFault::DesignStrength;
    result.WebLimits[1] = CheckedFlangeRatio(in);
    double limit = result.WebLimits[5];
    if (compressed) {
        CompressionFlangeLimit(in, &limit);
    } else if (!BendingFlangeLimit(in, k, &limit)) {
        return StrengthFault::SectionValue;
    }
    if (!std::isfinite(limit)) return StrengthFault::SectionValue;
    result.WebLimits[5] = limit;
    return StrengthFault::None;
}

}  // namespace steelru
