/*
 * Turns the nominal strengths of a steel into design strengths by the rules for thick plates, and
 * stores them in the results record with the moduli and factors. Two rule tables, one for yield
 * and one for ultimate strength, go through the same lookup, which answers a factor to multiply
 * the nominal value by. DesignStrengths tests its whole input before the first write, so a refused
 * input leaves the record as it was. The thickness has to be in metres, as LargestPlateThickness
 * returns it.
 */
#include "modules/steelru/calc/design_strength.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "common/modulecore/physical_range.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

enum class DesignStrengthFamilies { kAny, kPlate, kNotPlate };

// k (MPa) off R for R in (lower, upper] and t above tLimit (m), for the families named. Within a
// band the rules rise with t, so the last one that applies gives k.
struct DesignStrengthRule {
    double lower;
    double upper;
    double tLimit;
    double k;
    DesignStrengthFamilies families;
};

constexpr double kDesignStrengthLow = -std::numeric_limits<double>::infinity();
constexpr DesignStrengthFamilies kAny = DesignStrengthFamilies::kAny;
constexpr DesignStrengthFamilies kPlate = DesignStrengthFamilies::kPlate;

// A strength in none of the bands, such as 370 or 440 MPa, gets no reduction. Bands are open below
// and closed above, so 335 MPa belongs to (280, 335] and not to (335, 365].
constexpr DesignStrengthRule kDesignStrengthYieldRules[] = {
    {380, 430, 0.03, 30, kAny},
    {335, 365, 0.01, 20, kAny}, {335, 365, 0.02, 40, kAny},
    {280, 335, 0.01, 20, kAny}, {280, 335, 0.02, 35, kAny}, {280, 335, 0.04, 55, kAny},
    {280, 335, 0.06, 65, kAny}, {280, 335, 0.08, 75, kAny},
    // 10 for every plate of this steel, also a thin one.
    {270, 280, kDesignStrengthLow, 10, kAny}, {270, 280, 0.1, 20, kPlate},
    {250, 270, 0.01, 10, kPlate},
    {240, 250, 0.004, 10, kPlate}, {240, 250, 0.01, 10, kAny}, {240, 250, 0.02, 20, kAny},
    {230, 240, 0.02, 10, DesignStrengthFamilies::kNotPlate},
    {kDesignStrengthLow, 230, 0.02, 10, kAny}, {kDesignStrengthLow, 230, 0.04, 20, kAny},
    {kDesignStrengthLow, 230, 0.1, 40, kAny},
};

constexpr DesignStrengthRule kDesignStrengthUltimateRules[] = {
    {530, 575, 0.03, 20, kAny},
    {480, 500, 0.01, 20, kAny}, {480, 500, 0.02, 30, kAny},
    {380, 480, 0.01, 20, kAny}, {380, 480, 0.02, 30, kAny}, {380, 480, 0.04, 40, kAny},
    {380, 480, 0.06, 50, kAny}, {380, 480, 0.08, 60, kAny},
    {360, 380, 0.01, 10, kAny},
};

// The families of sections welded from plates.
bool DesignStrengthIsPlate(int family)
{
    return formulas::IsOneOf(family, {10, 14, 15, 17, 18, 19, 20});
}

bool DesignStrengthApplies(DesignStrengthFamilies families, int family)
{
    switch (families) {
    case DesignStrengthFamilies::kPlate: return DesignStrengthIsPlate(family);
    case DesignStrengthFamilies::kNotPlate: return !DesignStrengthIsPlate(family);
    case DesignStrengthFamilies::kAny: break;
    }
    return true;
}

double DesignStrengthFactor(std::span<const DesignStrengthRule> rules, double nominal, double thickness, int family)
{
    const double r = nominal / 1.0e6;
    double k = 0.0;
    // The loop runs on after a match, so a later rule of the band replaces an earlier one. 345 MPa
    // at 0.025 m is above the limits 0.01 and 0.02 and ends with k = 40, a factor of 305/345 =
    // 0.884.
    for (const DesignStrengthRule& rule : rules) {
        const bool inBand = r > rule.lower && r <= rule.upper;
        if (inBand && thickness > rule.tLimit && DesignStrengthApplies(rule.families, family)) k = rule.k;
    }
    // With no rule met k stays 0 and the answer is 1.0 without a division, so an ultimate strength
    // of 0 does no harm here.
    return k > 0.0 ? (r - k) / r : 1.0;
}

bool DesignStrengthPositive(double value)
{
    // The finite test also turns away infinity, which the comparison alone would let through.
    return std::isfinite(value) && value > formulas::kZeroDivisor;
}

}  // namespace

double ThicknessFactorRy(double nominalYield, double thickness, int family)
{
    return DesignStrengthFactor(kDesignStrengthYieldRules, nominalYield, thickness, family);
}

double ThicknessFactorRu(double nominalUltimate, double thickness)
{
    // Every ultimate rule is for kAny, so the family -1 passed here has no effect.
    return DesignStrengthFactor(kDesignStrengthUltimateRules, nominalUltimate, thickness, -1);
}

double LargestPlateThickness(int shape, const SectionValues& section)
{
    const int first = shape == 55 ? 28 : kSecWeb;
    return std::max({section[first], section[first + 1], section[first + 2], section[first + 3]});
}

DesignStrengthOutcome DesignStrengths(const DesignStrengthInput& in, CODE_Result& result)
{
    // No check divides by the ultimate strength: it is kept as the host gives it, but a number.
    if (!DesignStrengthPositive(in.nominalYield) || !std::isfinite(in.nominalUltimate) ||
        !DesignStrengthPositive(in.elasticity)) {
        return DesignStrengthOutcome::kInvalidMaterial;
    }
    if (!modulecore::IsDesignFactor(in.gammaCStrength) || !modulecore::IsDesignFactor(in.gammaCStability) ||
        !modulecore::IsDesignFactor(in.gammaN)) {
        return DesignStrengthOutcome::kInvalidFactor;
    }
    result.Ry = in.nominalYield * ThicknessFactorRy(in.nominalYield, in.thickness, in.family);
    result.Ru = in.nominalUltimate * ThicknessFactorRu(in.nominalUltimate, in.thickness);
    // Needs the reduced Ry of the lines above: 305 MPa gives 176.9 MPa.
    result.Rs = 0.58 * result.Ry;
    result.Elasticity = in.elasticity;
    result.ShearModulus = kShearModulus;
    // The factors are only stored; Ry, Ru and Rs do not contain them.
    result.GammaCStrength = in.gammaCStrength;
    result.GammaCStability = in.gammaCStability;
    result.GammaN = in.gammaN;
    return DesignStrengthOutcome::kDone;
}

}  // namespace steelru
