#include "modules/steelnl/checklib/section_torsion.h"

#include <algorithm>
#include <numbers>

#include "modules/steelnl/checklib/nlib_numeric.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

// Comparing with 1 makes "not applicable" (-1) count as not having the property.
bool Has(const NLIB_Section& s, int16_t property) { return SectionHasProperty(s.Type, property) == 1; }

bool IsRolledIShape(const NLIB_Section& s) { return Has(s, kPropTwoFlangesOneWeb) && Has(s, kPropDoublySymmetric); }

double Cube(double x) { return x * x * x; }

// H - tf is the distance between the flange centre lines. With H = 200, B = 100 and tf = 10 the
// result is about 1.5e10 mm⁶.
double IShapeWarping(double H, double B, double tf) { return tf * Cube(B) * (H - tf) * (H - tf) / 24.0; }

double AngleWarping(double H, double B, double t) { return (Cube(B - t / 2) + Cube(H - t / 2)) * Cube(t) / 36.0; }

double ChannelWarping(double H, double B, double t)
{
    // Keeps B / H from dividing by zero.
    if (H <= 1e-12) {
        return 0.0;
    }
    const double ratio = B / H;
    return (3 * ratio + 2) / (6 * ratio + 1) * t * Cube(B) * H * H / 12.0;
}

double TeeWarping(double H, double B, double t) { return Cube(t) * (Cube(H - t / 2) / 36.0 + Cube(B) / 144.0); }

double WarpingConstant(const NLIB_Section& s)
{
    if (IsRolledIShape(s)) {
        return Has(s, kPropPlainWeb) ? IShapeWarping(s.H, s.B, s.T2) : 0.0;
    }
    switch (s.Type) {
    case kTypeAngle1:
    case kTypeAngle2:
        return AngleWarping(s.H, s.B, s.T1);
    case kTypeChannel:
        return ChannelWarping(s.H, s.B, s.T1);
    case kTypeTee1:
    case kTypeTee2:
        return TeeWarping(s.H, s.B, s.T1);
    default:
        return 0.0;
    }
}

// Plastic and elastic get the same value, since the shear stress in a thin closed wall is taken as
// uniform through its thickness.
void SetStVenant(NLIB_Section& s, double modulus)
{
    s.TorsionModuli[kPlasticStVenant] = FiniteOr(modulus, 0.0f);
    s.TorsionModuli[kElasticStVenant] = FiniteOr(modulus, 0.0f);
}

void HollowModuli(NLIB_Section& s)
{
    const double t = s.T1;
    if (s.Type == kTypeTube) {
        // Twice the wall thickness times the area inside the wall's centre line, pi/4 (H2 - t)²;
        // the box below follows the same rule with (B - t)(H - t).
        SetStVenant(s, std::numbers::pi / 2 * t * (s.H2 - t) * (s.H2 - t));
    } else if (s.Type == kTypeBox) {
        SetStVenant(s, 2 * t * (s.B - t) * (s.H - t));
    }
}

void IShapeModuli(NLIB_Section& s)
{
    const double H = s.H, B = s.B, tw = s.T1, tf = s.T2;
    const double thickest = std::max(tw, tf);
    const double elasticStVenant =
        thickest > 1e-12 ? 1.3 * (2.0 / 3 * B * Cube(tf) + 1.0 / 3 * Cube(tw) * (H - 2 * tf)) / thickest : 0.0;
    const double warpingShear = B * tf * (H - tf);
    const double flange = B * B * tf * (H - tf);
    float* m = s.TorsionModuli;
    m[kPlasticStVenant] = FiniteOr(B * tf * tf + tw * tw * (H - 2 * tf) / 2, 0.0f);
    m[kElasticStVenant] = FiniteOr(elasticStVenant, 0.0f);
    m[kPlasticWarpingShear] = FiniteOr(warpingShear, 0.0f);
    // A rectangular flange has a peak shear of 1.5 times the mean, hence 2/3 of the plastic value;
    // likewise its bending modulus has 6 where the plastic one has 4.
    m[kElasticWarpingShear] = FiniteOr(warpingShear * 2 / 3, 0.0f);
    m[kPlasticFlange] = FiniteOr(flange / 4, 0.0f);
    m[kElasticFlange] = FiniteOr(flange / 6, 0.0f);
}

}  // namespace

float SectionWarpingConstant(const NLIB_Section* section)
{
    return section ? FiniteOr(WarpingConstant(*section), 0.0f) : 0.0f;
}

void ComputeTorsionModuli(NLIB_Section* section)
{
    if (!section) {
        return;
    }
    // Clearing comes first because the branches below write two moduli, six or none.
    std::fill(std::begin(section->TorsionModuli), std::end(section->TorsionModuli), 0.0f);
    if (!IsRolledIShape(*section)) {
        HollowModuli(*section);
    } else if (Has(*section, kPropPlainWeb)) {
        IShapeModuli(*section);
    }
}

}  // namespace nenlib
