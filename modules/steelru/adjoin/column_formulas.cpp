#include "modules/steelru/adjoin/column_formulas.h"

#include <cmath>

namespace steelru {
namespace {

// Below it a ratio counts as none.
constexpr double kRatioTolerance = 1e-7;

constexpr codefw::RestraintRow kFreeFarEnd[] = {{codefw::kFarEndFree, 0.0, 0.0}};

// NaN as 0, then within [0, 50].
double WithinRatioRange(double r)
{
    if (!(r > 0.0)) return 0.0;
    return r > kFixedEndRatio ? kFixedEndRatio : r;
}

double Braced(double n, double p)
{
    return std::sqrt((1.0 + 0.46 * (n + p) + 0.18 * n * p) / (1.0 + 0.93 * (n + p) + 0.71 * n * p));
}

// Not n and p both below 1e-7: finite for n = 0 with p, and for p = 0 with n.
double SwayGeneral(double n, double p)
{
    if (n > 0.2) return std::sqrt(n + 0.28) * (p + 0.63) / std::sqrt(n * p * (p + 0.9) + 0.1 * n);
    return std::sqrt(n + 0.22) * (p + 0.68) / std::sqrt(0.68 * p * (p + 0.9) * (n + 0.08) + 0.1 * n);
}

// n at least 1e-7 for the pinned far end (type 1); the fixed far end takes n = 0 too.
double SwaySupported(double n, int supportType)
{
    if (supportType == kSupportTypePinned) return 2.0 * std::sqrt(1.0 + 0.38 / n);
    if (supportType == kSupportTypeFixed) return std::sqrt((n + 0.56) / (n + 0.14));
    return 1.0;
}

// Ends whose ratio is halved: (e = 2, m = 0), e = 1 or (e = 0, m = 1); doubled after the span
// share: (e = 2, m = 1) or (e = 0, m = 0).
bool Halved(const codefw::WalkSwitches& s)
{
    return (s.endCode == 2 && s.endMarker == 0) || s.endCode == 1 || (s.endCode == 0 && s.endMarker == 1);
}

bool Doubled(const codefw::WalkSwitches& s)
{
    return (s.endCode == 2 && s.endMarker == 1) || (s.endCode == 0 && s.endMarker == 0);
}

// The frame's adjustment of beams / columns; fewer than one span count as one.
double Adjusted(double r, const codefw::WalkSwitches& s, bool sway)
{
    const double k = s.spans > 1.0 ? s.spans : 1.0;
    if (!sway) return s.frame || !Halved(s) ? r : r / 2.0;
    if (s.supportedEnd) return k > 1.0 ? r * k / (k + 1.0) : r;
    if (k == 1.0) return Halved(s) ? r / 2.0 : r;
    r = r * k / (k + 1.0);
    return Doubled(s) ? 2.0 * r : r;
}

}  // namespace

constinit const codefw::AdjoinFormulas kColumnFormulas{
    .restraint = kFreeFarEnd,
    .otherRestraint = 1.0,
    .columnFactor = 1.0,
    .fixedRatio = kFixedEndRatio,
    .ratioCap = kFixedEndRatio,
};

double ColumnEffectiveLengthFactor(double n, double p, int supportType, bool sway, bool supportedEnd)
{
    n = WithinRatioRange(n);
    p = WithinRatioRange(p);
    if (n < kRatioTolerance && p < kRatioTolerance) return kUnrestrainedFactor;
    if (!sway) return Braced(n, p);
    if (!supportedEnd) return SwayGeneral(n, p);
    // 2 sqrt(1 + 0.38/n) has no value without restraint at the first end
    if (supportType == kSupportTypePinned && n < kRatioTolerance) return kUnrestrainedFactor;
    return SwaySupported(n, supportType);
}

double EndStiffnessRatio(bool fixed, double beams, double columns, const codefw::WalkSwitches& s, bool sway)
{
    if (fixed) return kFixedEndRatio;
    if (!(columns > 0.0)) return beams > 0.0 ? kFixedEndRatio : 0.0;
    return WithinRatioRange(Adjusted(beams / columns, s, sway));
}

}  // namespace steelru
