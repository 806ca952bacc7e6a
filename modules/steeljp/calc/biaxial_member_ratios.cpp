// Member ratios under biaxial bending, with the rules of the sections whose corners do not all
// combine both bending stresses. In each function the first rule that matches the section
// applies; where its condition is not met the general value stands.
#include <algorithm>
#include <array>
#include <cmath>

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/classification.h"
#include "modules/steeljp/calc/member_check.h"

namespace steeljp {
namespace {

// Compression is positive. A stress within 1e-6 of zero is neither compressive nor tensile, so a
// rule that asks for either one falls back to the general value.
bool Compressive(double s) { return s > kPresent; }
bool Tensile(double s) { return s < -kPresent; }

// The y-bending fibre that the families 7, 20 and 3 combine: fibre 1 for shapes 82 and 83.
double OneSidedFibre(const CODE_Result& r)
{
    // Shapes 82 and 83 belong to family 3 but work on the opposite fibre from its other shapes, so
    // they are picked by shape code before the family rule.
    return IsShape(r.shape, {82, 83}) ? r.sigBy1 : r.sigBy2;
}

}  // namespace

double BiaxialBendingRatio(const MemberTerms& t)
{
    const CODE_Result& r = t.res();
    const auto qy = [&](double s) { return t.Over(s, Compressive(s) ? r.fbY : r.ft); };
    const auto qz = [&](double s) { return t.Over(s, Compressive(s) ? r.fbZ : r.ft); };
    const double y1 = qy(r.sigBy1), y2 = qy(r.sigBy2), z1 = qz(r.sigBz1), z2 = qz(r.sigBz2);
    // The corners run round the section, so c[2] is corner 22 and c[3] is corner 21; the index
    // overrides below depend on this order.
    std::array<double, 4> c = {y1 + z1, y1 + z2, y2 + z2, y2 + z1};  // r11, r12, r22, r21
    // This test must precede the plain family test, which shapes 82 and 83 would also match. It
    // drops corner 12 and leaves corner 11 with y bending alone; the next branch does the same to
    // corners 22 and 21.
    if (IsFamily7_20_3(r.family) && IsShape(r.shape, {82, 83})) {
        c[1] = 0.0;
        c[0] = y1;
    }
    else if (IsFamily7_20_3(r.family)) {
        c[2] = 0.0;
        c[3] = y2;
    }
    else if (r.family == 6) {
        c[1] = 0.0;
        c[0] = y1;
    }
    else if (r.shape == kShape55) {
        const double ky = t.ky(), kz = t.kz();
        // Each variant weights only one of the two bending terms, and the larger sum stands for
        // the corner.
        const auto corner = [&](double y, double z) { return std::max(ky * y + z, y + kz * z); };
        c = {corner(y1, z1), corner(y1, z2), corner(y2, z2), corner(y2, z1)};
    }
    return std::max({std::fabs(c[0]), std::fabs(c[1]), std::fabs(c[2]), std::fabs(c[3])});
}

// Compression side of a member in compression: axial and bending ratios add up, each over its own
// allowable stress.
double RatioNcMyMz1(const MemberTerms& t)
{
    const CODE_Result& r = t.res();
    const double n = t.Over(r.sigC, r.fc);
    const double cy = t.Over(r.cSigBy, r.fbY), ty = t.Over(r.tSigBy, r.fbY);
    const double cz = t.Over(r.cSigBz, r.fbZ), tz = t.Over(r.tSigBz, r.fbZ);
    const double general = n + cy + cz;
    // With fibre 1 compressed about both axes, one axis gives its compressive term and the other
    // relieves it with its tensile term. For n = 0.3, cy = 0.4, ty = 0.2, cz = 0.3 and tz = 0.1
    // the result is max(0.4, 0.6) = 0.6, where the general value is 1.0.
    if (IsShape(r.shape, {1, 3}))
        return Compressive(r.sigBy1) && Compressive(r.sigBz1) ? std::max(n - ty + cz, n + cy - tz) : general;
    // Shape 5 never adds the two bending terms; the worse axis governs.
    if (r.shape == 5) return std::max(n + cz, n + cy);
    if (IsShape(r.shape, {2, 4})) return Compressive(r.sigBz2) ? n + cz : general;
    if (IsFamily7_20_3(r.family)) return Compressive(OneSidedFibre(r)) ? n + cy : general;
    if (r.family == 6) return Compressive(r.sigBy1) ? n + cy : general;
    if (r.shape == kShape55) return std::max(n + t.ky() * cy + cz, n + cy + t.kz() * cz);
    return general;
}

// Tension side of a member in compression: sigC relieves the bending tension, so the numerator
// turns negative when compression outweighs it. Bending tensions of 100 and 40 with sigC = 30
// leave 110 to set against ft.
double RatioNcMyMz2(const MemberTerms& t)
{
    const CODE_Result& r = t.res();
    const double general = t.Over(r.tSigBy + r.tSigBz - r.sigC, r.ft);
    if (IsShape(r.shape, {1, 3}))
        return Tensile(r.sigBy1) && Tensile(r.sigBz1)
                   ? std::max(t.Over(r.tSigBy - r.cSigBz - r.sigC, r.ft), t.Over(r.tSigBz - r.cSigBy - r.sigC, r.ft))
                   : general;
    if (r.shape == 5) return std::max(t.Over(r.tSigBz - r.sigC, r.ft), t.Over(r.tSigBy - r.sigC, r.ft));
    if (IsShape(r.shape, {2, 4})) return Tensile(r.sigBz2) ? t.Over(r.tSigBz - r.sigC, r.ft) : general;
    if (IsFamily7_20_3(r.family)) return Tensile(OneSidedFibre(r)) ? t.Over(r.tSigBy - r.sigC, r.ft) : general;
    if (r.family == 6) return Tensile(r.sigBy1) ? t.Over(r.tSigBy - r.sigC, r.ft) : general;
    // The smaller of the two variants: kept as specified.
    if (r.shape == kShape55)
        return std::min(t.Over(t.ky() * r.tSigBy + r.tSigBz - r.sigC, r.ft),
                        t.Over(r.tSigBy + t.kz() * r.tSigBz - r.sigC, r.ft));
    return general;
}

// Tension side of a member in tension: all parts are tensile and share the divisor ft, so the
// stresses are summed before the division. Shapes 1 to 5 have no rule of their own here and take
// the general value.
double RatioNtMyMz1(const MemberTerms& t)
{
    const CODE_Result& r = t.res();
    const double general = t.Over(r.sigT + r.tSigBy + r.tSigBz, r.ft);
    if (IsFamily7_20_3(r.family)) return Tensile(OneSidedFibre(r)) ? t.Over(r.sigT + r.tSigBy, r.ft) : general;
    if (r.family == 6) return Tensile(r.sigBy1) ? t.Over(r.sigT + r.tSigBy, r.ft) : general;
    // The smaller of the two variants: kept as specified.
    if (r.shape == kShape55)
        return std::min(t.Over(t.ky() * r.tSigBy + r.tSigBz + r.sigT, r.ft),
                        t.Over(r.tSigBy + t.kz() * r.tSigBz + r.sigT, r.ft));
    return general;
}

// Compression side of a member in tension. sigT is taken off the y-bending stress alone, so it
// relieves the sum once: cSigBy = 120, sigT = 30 and cSigBz = 45 with both allowables at 150 give
// 0.6 + 0.3 = 0.9.
double RatioNtMyMz2(const MemberTerms& t)
{
    const CODE_Result& r = t.res();
    const double cz = t.Over(r.cSigBz, r.fbZ);
    const double general = t.Over(r.cSigBy - r.sigT, r.fbY) + cz;
    if (IsFamily7_20_3(r.family)) return Compressive(OneSidedFibre(r)) ? t.Over(r.cSigBy - r.sigT, r.fbY) : general;
    if (r.family == 6) return Compressive(r.sigBy1) ? t.Over(r.cSigBy - r.sigT, r.fbY) : general;
    // The factor ky weights only the bending stress, not the relief from sigT.
    if (r.shape == kShape55)
        return std::max(t.Over(t.ky() * r.cSigBy - r.sigT, r.fbY) + cz, t.Over(r.cSigBy - r.sigT, r.fbY) + t.kz() * cz);
    return general;
}

}  // namespace steeljp
