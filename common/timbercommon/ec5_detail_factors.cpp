#include "common/timbercommon/ec5_detail_factors.h"

#include <cmath>

#include "common/timbercommon/match_sign.h"

namespace timbercommon {

namespace {

constexpr double kNoNeighbourLimit = 0.15;  // l1 at or below this: no enhancement
constexpr double kEndDistance = 0.1;         // a from this on: the area is not near the end
constexpr double kShortArea = 0.015;
constexpr double kLongArea = 0.15;
constexpr double kNarrowBeam = 0.09;  // khol drops with the square of the width above this
constexpr double kSmallOpening = 0.1; // d/h up to this: the cubic khol
constexpr double kMaxNotchAlpha = 0.9999;
}  // namespace

std::optional<double> DetailQuotient(double demand, double divisor)
{
    if (std::fabs(demand) <= kZeroTolerance) return 0.0;
    // A divisor that overflowed (a depth of 1e308 squared) would give 0: no check is made over it.
    if (!(divisor > kZeroTolerance) || !std::isfinite(divisor)) return std::nullopt;
    const double quotient = demand / divisor;
    if (!std::isfinite(quotient)) return std::nullopt;
    return quotient;
}

char DetailComparison(double ratio) { return std::fabs(ratio) <= 1.0 ? '<' : '>'; }

std::optional<double> RemainingDepthShearStress(double v, double b, double depth)
{
    return DetailQuotient(1.5 * v, b * depth);
}

NotchSupportEnd GoverningSupportEnd(double shearAtStart, double shearAtEnd)
{
    const double v0 = std::fabs(shearAtStart);
    const double v1 = std::fabs(shearAtEnd);
    if (v1 < v0) return {0.0, v0};
    return {1.0, v1};
}

// l = 15 mm exactly takes 1.8, a step above the 1.794 just beside it; kept, as stored results
// and reports give it.
double Kc90(double a, double l, double l1)
{
    if (l1 <= kNoNeighbourLimit) return 1.0;
    if (a >= kEndDistance) {
        if (l <= kShortArea) return 1.8;
        if (l >= kLongArea) return 1.0;
        return 1.0 + (kLongArea - l) / 0.17;
    }
    if (l <= kShortArea) return 1.0 + a / 0.125;
    if (l > kLongArea) return 1.0;
    return 1.0 + (kLongArea - l) * a / 0.017;
}

std::optional<double> Khol(double d, double h, double b)
{
    if (!(h > kZeroTolerance)) return std::nullopt;
    const double r = d / h;
    double khol = r <= kSmallOpening ? 1.0 - 0.555 * r * r * r : 1.62 / ((1.8 + r) * (1.8 + r));
    if (b > kNarrowBeam) khol *= (kNarrowBeam / b) * (kNarrowBeam / b);
    return khol;
}

// h enters in mm; i is the slope of the inclined cut face, 0 for a right-angled notch.
std::optional<double> NotchKv(double kn, const EC5_NotchGeometry& notch)
{
    if (!(notch.H > kZeroTolerance) || !(notch.He > kZeroTolerance)) return std::nullopt;
    if (notch.Inclined && !(notch.H - notch.He > kZeroTolerance)) return std::nullopt;
    double alpha = notch.He / notch.H;
    if (alpha >= 1.0) alpha = kMaxNotchAlpha;
    const double i = notch.Inclined ? notch.SlopeLength / (notch.H - notch.He) : 0.0;
    const double rootH = std::sqrt(1000.0 * notch.H);
    const double denominator =
        rootH * (std::sqrt(alpha - alpha * alpha) + 0.8 * (notch.X / notch.H) * std::sqrt(1.0 / alpha - alpha * alpha));
    if (!(denominator > kZeroTolerance)) return std::nullopt;
    const double kv = kn * (1.0 + 1.1 * std::pow(i, 1.5) / rootH) / denominator;
    if (!std::isfinite(kv)) return std::nullopt;
    return kv > 1.0 ? 1.0 : kv;
}

}  // namespace timbercommon
