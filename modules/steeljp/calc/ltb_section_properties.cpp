// Warping constant Iw and torsion constant It for the elastic lateral-torsional buckling
// moment, by section family, and the section values each family's rule reads.
#include <array>
#include <cmath>
#include <cstddef>

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/lateral_torsional_buckling.h"

namespace steeljp {
namespace {

using Properties = WarpingTorsion (*)(SHORT family, const SectionValues& s);

constexpr double kNoHostTorsion = 1e-6;  // an It below this (m⁴) is computed from the plates

double Cube(double x) { return x * x * x; }
double Square(double x) { return x * x; }

// Two flanges of widths b and b2 (family 18).
WarpingTorsion Family18(SHORT, const SectionValues& s)
{
    const double I1 = Cube(s.b) * s.tf / 12.0;
    const double I2 = Cube(s.b2) * s.tf2 / 12.0;
    const double hs = s.h - s.tf / 2.0 - s.tf2 / 2.0;
    return {QuotientOrZero(I1 * I2 * hs * hs, I1 + I2),
            (s.b * Cube(s.tf) + s.b2 * Cube(s.tf2) + s.h * Cube(s.tw)) / 3.0};
}


WarpingTorsion Families8And19(SHORT family, const SectionValues& s)
{
    const double If = (s.b - s.tw) * Cube(s.tf) / 12.0 + s.tf * (s.b - s.tw) * Square((s.h - s.tf) / 2.0);
    const double Iwb = s.tw * Cube(s.h) / 12.0;
    const double Iw = Square(s.b - s.tw / 2.0) / 3.0 * QuotientOrZero(If * If + 2.0 * If * Iwb, s.Iy);
    const double It = family == 8 ? s.It : (2.0 * (s.b - s.tw) * Cube(s.tf) + s.h * Cube(s.tw)) / 3.0;
    return {Iw, It};
}

// One plate thickness tf all round (families 11 and 15).
WarpingTorsion Families11And15(SHORT, const SectionValues& s)
{
    const double B = s.b - s.tf;
    const double H = s.h - s.tf;
    const double Iw = QuotientOrZero(B * B * H * H * Square(B - H) * s.tf, 24.0 * (B + H));
    double It = s.It;
    if (std::fabs(s.It) < kNoHostTorsion)
        It = Cube(s.tf) * 2.0 * (B + H) / 3.0 + QuotientOrZero(4.0 * Square(B * H) * s.tf, 2.0 * (B + H));
    return {Iw, It};
}

// Web and flange thicknesses tw and tf (family 14).
WarpingTorsion Family14(SHORT, const SectionValues& s)
{
    const double B = s.b - s.tw;
    const double H = s.h - s.tf;
    const double Iw = QuotientOrZero((s.tw * H + s.tf * B) * B * B * H * H * Square(s.tw * B - s.tf * H),
                                     24.0 * Square(s.tf * H + s.tw * B));
    const bool thin = !(s.tw > kMinDivisor) || !(s.tf > kMinDivisor);
    const double It = thin ? 0.0 : QuotientOrZero(4.0 * Square(B * H), 2.0 * (s.h4 / s.tw + s.b / s.tf));
    return {Iw, It};
}

// Iw from the flanges' second moment (families 4, 10, 17).
WarpingTorsion Families4To17(SHORT family, const SectionValues& s)
{
    const double Iw = s.Iz * Square(s.h - s.tf) / 4.0;
    const double It = family == 17 ? (2.0 * s.b * Cube(s.tf) + s.h4 * Cube(s.tw)) / 3.0 : s.It;
    return {Iw, It};
}

// No warping resistance (families 6, 7, 20).
WarpingTorsion Families6To20(SHORT, const SectionValues& s)
{
    return {0.0, (s.b * Cube(s.tf) + (s.h - s.tf) * Cube(s.tw)) / 3.0};
}

WarpingTorsion OtherFamilies(SHORT, const SectionValues& s)
{
    return {0.0, s.It};
}

using Field = double SectionValues::*;
constexpr std::size_t kMaxInputs = 6;

// The family's rule and the section values it reads, each a size that must be above 1e-12.
struct FamilyProperties {
    SHORT family;
    Properties properties;
    std::array<Field, kMaxInputs> inputs;
};

using S = SectionValues;
constexpr FamilyProperties kByFamily[] = {
    {18, Family18, {&S::b, &S::b2, &S::tf, &S::tf2, &S::h, &S::tw}},
    {8, Families8And19, {&S::b, &S::tw, &S::tf, &S::h, &S::Iy}},
    {19, Families8And19, {&S::b, &S::tw, &S::tf, &S::h, &S::Iy}},
    {11, Families11And15, {&S::b, &S::h, &S::tf}},
    {15, Families11And15, {&S::b, &S::h, &S::tf}},
    {14, Family14, {&S::b, &S::h, &S::tw, &S::tf, &S::h4}},
    {4, Families4To17, {&S::Iz, &S::h, &S::tf}},
    {10, Families4To17, {&S::Iz, &S::h, &S::tf}},
    {17, Families4To17, {&S::Iz, &S::h, &S::tf, &S::b, &S::h4, &S::tw}},
    {6, Families6To20, {&S::b, &S::tf, &S::h, &S::tw}},
    {7, Families6To20, {&S::b, &S::tf, &S::h, &S::tw}},
    {20, Families6To20, {&S::b, &S::tf, &S::h, &S::tw}},
};

const FamilyProperties* RuleOf(SHORT family)
{
    for (const FamilyProperties& entry : kByFamily)
        if (entry.family == family) return &entry;
    return nullptr;
}

}  // namespace

WarpingTorsion LtbSectionProperties(SHORT family, const SectionValues& sec)
{
    const FamilyProperties* rule = RuleOf(family);
    return rule ? rule->properties(family, sec) : OtherFamilies(family, sec);
}

bool LtbSectionValuesPositive(SHORT family, const SectionValues& sec)
{
    const FamilyProperties* rule = RuleOf(family);
    if (!rule) return true;
    for (Field field : rule->inputs)
        if (field != nullptr && !(sec.*field > kMinDivisor)) return false;
    return true;
}

}  // namespace steeljp
