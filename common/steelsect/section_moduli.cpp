#include "common/steelsect/section_moduli.h"

#include <cmath>
#include <numbers>

#include "common/modulecore/one_of.h"
#include "common/codefw/calc/check_arithmetic.h"

namespace steelsect {
namespace {

using codefw::kMinDivisor;

// The smaller of |I/d| over the fibre distances above 1e-12; 0 when neither is.
double SmallerFibreModulus(double inertia, double dA, double dB)
{
    const bool hasA = std::fabs(dA) > kMinDivisor;
    const bool hasB = std::fabs(dB) > kMinDivisor;
    const double a = hasA ? std::fabs(inertia / dA) : 0.0;
    const double b = hasB ? std::fabs(inertia / dB) : 0.0;
    if (hasA && hasB) return std::fmin(a, b);
    return hasA ? a : b;
}

// As SmallerFibreModulus, with the sign of I kept (the elastic modulus as the quotients give it).
double SmallerFibreQuotient(double inertia, double dA, double dB)
{
    const bool hasA = std::fabs(dA) > kMinDivisor;
    const bool hasB = std::fabs(dB) > kMinDivisor;
    if (hasA && hasB) {
        const double a = inertia / dA;
        const double b = inertia / dB;
        return b > a ? a : b;
    }
    if (hasA) return inertia / dA;
    return hasB ? inertia / dB : 0.0;
}

double Cube(double x)
{
    return x * x * x;
}

// The plastic modulus about y of a welded I with unequal flanges, by where its plastic neutral
// axis lies.
double UnequalFlangesWplY(const SectionData& s)
{
    const double a1 = s.b * s.tf;
    const double a2 = s.b2 * s.tf2;
    const double aw = s.d * s.tw;
    const double total = a1 + a2 + aw;
    if (a2 <= aw + a1 && a1 <= aw + a2) {  // in the web, a from the lower flange
        const double a = (total / 2.0 - a2) / s.tw;
        return (a + s.tf2 / 2.0) * a2 + a * a * s.tw / 2.0 + (s.d - a) * (s.d - a) * s.tw / 2.0 +
               (s.d - a + s.tf / 2.0) * a1;
    }
    if (a2 <= aw + a1) {  // in the upper flange
        const double a = total / (2.0 * s.b);
        return (s.tf + s.d + s.tf2 / 2.0 - a) * a2 + (s.tf + s.d / 2.0 - a) * aw + (s.tf - a) * (s.tf - a) * s.b / 2.0 +
               a * a * s.b / 2.0;
    }
    const double a = total / (2.0 * s.b2);  // in the lower flange
    return (s.tf2 + s.d + s.tf / 2.0 - a) * a1 + (s.tf2 + s.d / 2.0 - a) * aw + (s.tf2 - a) * (s.tf2 - a) * s.b2 / 2.0 +
           a * a * s.b2 / 2.0;
}

// Channel family 19 about z.
double ChannelWplZ(const SectionData& s)
{
    if (2.0 * s.tf * (s.b - s.tw) - s.tw * s.h > 1e-6)
        return s.b * s.tw * s.h / 2.0 + s.tf * (s.b - s.tw) * (s.b - s.tw) / 2.0 - s.tw * s.tw * s.h * s.h / (8.0 * s.tf);
    return (s.b - (s.b - s.tw) * s.tf / s.h) * s.tf * (s.b - s.tw) + s.tw * s.tw * s.h / 4.0;
}

// Tee family 20 about y.
double TeeWplY(const SectionData& s)
{
    if (s.d * s.tw - s.b * s.tf > 1e-6)
        return s.b * s.tf * s.h / 2.0 + s.tw * s.d * s.d / 4.0 - s.tf * s.tf * s.b * s.b / (4.0 * s.tw);
    return (s.h - s.d * s.tw / (2.0 * s.b)) * s.tw * s.d / 2.0 + s.b * s.tf * s.tf / 4.0;
}

// The family's own formulas over the moduli of the host; false when the family has none.
bool FamilyPlasticModuli(SHORT family, const SectionData& s, SectionModuli& w)
{
    const double bd = s.b * s.tf * (s.d + s.tf);
    switch (family) {
    case 10:
    case 17: w = {bd + s.tw * s.d * s.d / 4.0, s.d * s.tw * s.tw / 4.0 + s.b * s.b * s.tf / 2.0}; return true;
    case 13: w.y = w.z = (Cube(s.b) - Cube(s.b - 2.0 * s.tw)) / 6.0; return true;
    case 16: w.y = w.z = (Cube(s.b) - Cube(s.b - 2.0 * s.tf)) / 6.0; return true;
    case 14: w = {bd + s.tw * s.d * s.d / 2.0, s.d * s.tw * (s.b - s.tw) + s.tf * s.b * s.b / 2.0}; return true;
    case 15: w = {bd + s.tf * s.d * s.d / 2.0, s.d * s.tf * (s.b - s.tf) + s.tf * s.b * s.b / 2.0}; return true;
    case 18:
        w = {UnequalFlangesWplY(s),
             s.tf * s.b * s.b / 4.0 + s.tf2 * s.b2 * s.b2 / 4.0 + s.d * s.tw * s.tw / 4.0};
        return true;
    case 19: w = {bd + s.tw * s.d * s.d / 4.0, ChannelWplZ(s)}; return true;
    case 20: w.y = TeeWplY(s); w.z = (s.d * s.tw * s.tw + s.b * s.b * s.tf) / 4.0; return true;
    default: return false;
    }
}

}  // namespace

SectionModuli ElasticSectionModuli(const SectionData& s)
{
    return {SmallerFibreQuotient(s.Iy, s.d18, s.d19), SmallerFibreQuotient(s.Iz, s.d16, s.d17)};
}

SectionModuli PlasticSectionProperties(SHORT family, const SectionData& s)
{
    SectionModuli host{std::fabs(s.Wpl26) >= kMinDivisor ? s.Wpl26 : SmallerFibreModulus(s.Iy, s.d18, s.d19),
                       std::fabs(s.Wpl27) >= kMinDivisor ? s.Wpl27 : SmallerFibreModulus(s.Iz, s.d16, s.d17)};
    SectionModuli formula = host;
    // A formula over a plate of no thickness gives no number: the host's moduli stand.
    if (!FamilyPlasticModuli(family, s, formula)) return host;
    if (!std::isfinite(formula.y)) formula.y = host.y;
    if (!std::isfinite(formula.z)) formula.z = host.z;
    return formula;
}

ElasticTaken PlasticModuliTakenElastic(SHORT family, const SectionData& s)
{
    SectionModuli formula;
    const bool byFormula = FamilyPlasticModuli(family, s, formula);
    return {std::fabs(s.Wpl26) < kMinDivisor && !(byFormula && std::isfinite(formula.y)),
            std::fabs(s.Wpl27) < kMinDivisor && !(byFormula && std::isfinite(formula.z))};
}

double ShearAreaY(SHORT group, SHORT shape, const SectionData& s)
{
    switch (group) {
    case 1:
    case 2:
    case 8: return 2.0 * s.b * s.tf;
    case 3: return shape == 44 ? 2.0 * s.b * s.tf : codefw::QuotientOrZero(s.A * s.b, s.h + s.b);
    case 4: return 2.0 * s.A / std::numbers::pi;
    case 6:
    case 7: return s.b * s.tf;
    case 9: return shape == 47 ? 2.0 * s.b * s.tf : s.b * s.tf + s.b2 * s.tf2;
    default: return s.Av24;
    }
}

double ShearAreaZ(SHORT group, SHORT shape, const SectionData& s)
{
    switch (group) {
    case 1: return s.A - 2.0 * s.b * s.tf + (s.tw + 2.0 * s.r) * s.tf;
    case 2: return 2.0 * (s.h - 2.0 * s.tf) * s.tw;
    case 3: return shape == 44 ? 2.0 * (s.h - 2.0 * s.tf) * s.tf : codefw::QuotientOrZero(s.A * s.h, s.b + s.h);
    case 4: return 2.0 * s.A / std::numbers::pi;
    case 6:
    case 8:
        if (modulecore::IsOneOf(shape, {5, 6, 7, 8, 9, 39, 40, 76, 82, 83, 84})) return 2.0 * s.h * s.tw;
        if (modulecore::IsOneOf(shape, {37, 38, 50, 52, 58})) return s.A - 2.0 * s.b * s.tf + (s.tw + s.r) * s.tf;
        return s.h * s.tw;
    case 7: return s.A - s.b * s.tf + (s.tw + 2.0 * s.r) * s.tf / 2.0;
    case 9: return s.h * s.tw;
    default: return s.Av25;
    }
}

double MinMaxRatio(double x, double y)
{
    if (y == 0.0) return 0.0;
    if (y < x) return x == 0.0 ? 0.0 : y / x;  // the inverse of x/y; x = 0 makes it 0, not infinite
    return x / y;
}

}  // namespace steelsect
