/*
 * Derives the section moduli, kmod, the depth factors and the design strengths of a point from
 * plain values, without touching the point or its record. DesignStrengths comes last, since it
 * multiplies the characteristic strengths by the kmod and depth factors computed before it. Input
 * that cannot be used is reported through a fault, a flag or a zero result, and the caller decides
 * whether to refuse the point.
 */
#include "modules/woodpol/calc/pn_strength_factors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/modulecore/physical_range.h"
#include "common/timbercommon/kmod_table.h"
#include "common/timbercommon/size_factor.h"

namespace woodpol {

namespace {

constexpr double kMmPerM = 1000.0;
constexpr int kFirstDurationClass = 1;
constexpr int kLastDurationClass = 5;

// Reference depth (mm), exponent and largest value by timber kind.
constexpr timbercommon::SizeFactorRules kPnDepthRules = {{
    {150.0, 0.2, 1.3},   // solid timber
    {600.0, 0.2, 1.15},  // glued laminated timber
    {300.0, 0.15, 1.15}, // other
}};

// I over the smaller of two distances (the larger modulus of a side is never the governing one).
double ElasticModulus(double I, double d1, double d2)
{
    // Zero stands for no modulus found yet. A distance that is not positive is skipped, so the
    // other one decides alone; with neither usable the result is 0. For I = 8e-6 and distances 0.1
    // and 0.08 the moduli are 8e-5 and 1e-4, and 8e-5 is kept.
    double w = 0.0;
    for (const double d : {d1, d2}) {
        if (!modulecore::IsPositiveQuantity(d)) continue;
        const double wd = I / d;
        w = w == 0.0 ? wd : std::min(w, wd);
    }
    return modulecore::IsPositiveQuantity(I) ? w : 0.0;
}

bool AllPositive(const PnMaterial& m)
{
    const std::array values = {m.fmk, m.ft0k, m.fc0k, m.fvk, m.E0mean, m.E005, m.Gmean, m.ft90k, m.fc90k};
    return std::all_of(values.begin(), values.end(), modulecore::IsPositiveQuantity);
}

}  // namespace

PnSectionModuli SectionModuli(const PnModulusInput& s)
{
    return {ElasticModulus(s.Iy, s.Dist19, s.Dist18), ElasticModulus(s.Iz, s.Dist17, s.Dist16)};
}

int LoadDurationClass(double value)
{
    // The range is tested on the double before the cast, so 5.7 is class 5, while 0.9 and 6.0 are
    // no class.
    if (!(value >= kFirstDurationClass && value < kLastDurationClass + 1)) return 0;  // NaN included
    return static_cast<int>(value);
}

bool IsDurationClassValue(double value)
{
    // Exactly 0 means that no class was given and is accepted; 0.5 is not.
    return value == 0.0 || LoadDurationClass(value) != 0;
}

PnKmod ModificationFactor(int serviceClass, double loadDurationValue)
{
    const int d = LoadDurationClass(loadDurationValue);
    PnKmod out;
    if (d == 0) out.Flags |= kFlagNoDurationClass;
    // Any value without a class is computed as class 1 with the flag set, so a caller that must
    // reject such values has to ask IsDurationClassValue, as StoreModificationFactor does.
    out.Kmod = timbercommon::KmodOf(serviceClass, d == 0 ? kFirstDurationClass : d);
    return out;
}

PnDepthFactors SizeFactorKh(short timberKind, double b, double h)
{
    const timbercommon::SizeFactorRule& rule = timbercommon::SizeFactorRuleOf(kPnDepthRules, timberKind);
    const double hMm = h * kMmPerM;
    const double bMm = b * kMmPerM;
    // Bending about y goes by the depth h, bending about z by the width b, and tension by the
    // smaller of the two. The rules are in millimetres, hence the conversion.
    return {timbercommon::SizeFactor(rule, hMm), timbercommon::SizeFactor(rule, bMm),
            timbercommon::SizeFactor(rule, std::min(hMm, bMm))};
}

PnDesignStrengths DesignStrengths(const PnMaterial& m, double kmod, const PnDepthFactors& kh, double gammaM0)
{
    PnDesignStrengths f;
    // Tested before gammaM0 is used as a divisor; on either fault the strengths are left at their
    // initial values, so Fault must be read first.
    if (!modulecore::IsDesignFactor(gammaM0)) {
        f.Fault = PnFault::kPartialFactor;
        return f;
    }
    if (!AllPositive(m)) {
        f.Fault = PnFault::kMaterialValue;
        return f;
    }
    // The factor common to the strengths: with KSys 1, kmod 0.8 and gammaM0 1.3 it is 0.615, so
    // fmk 24 with KhY 1 gives FmYD 14.8.
    const double k = f.KSys * kmod / gammaM0;
    f.FtD = k * kh.KhT * m.ft0k;
    f.FcD = k * m.fc0k;
    f.FmYD = k * kh.KhY * m.fmk;
    f.FmZD = k * kh.KhZ * m.fmk;
    f.FvD = k * m.fvk;
    f.FmAlphaCD = f.FvD;  // the tapered-beam check replaces it
    f.Fc90D = k * m.fc90k;
    f.Ft90D = k * m.ft90k;
    // The stiffness values are passed on without k: neither kmod nor gammaM0 reduces them here.
    f.E = m.E005;
    f.G = m.Gmean;
    return f;
}

}  // namespace woodpol
