#include "modules/woodfr/calc/fr_torsion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "common/modulecore/interpolate.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_section_kinds.h"

namespace woodfr {
namespace {

using timbercommon::kZeroTolerance;

struct FrStressRatioRow {
    double n;
    double u;
};
constexpr std::array<FrStressRatioRow, 8> kFrStressRatioRows = {{
    {1.0, 1.0},
    {1.25, 0.916},
    {1.5, 0.861},
    {1.75, 0.82},
    {2.0, 0.796},
    {3.0, 0.751},
    {4.0, 0.743},
    {8.0, 0.733},
}};
constexpr double kFrStressRatioBeyond = 0.73;

constexpr double kFrRoundKShape = 1.2;
constexpr double kFrKShapeSlope = 0.15;
constexpr double kFrKShapeCap = 2.0;
// tau_max = 3 Mx / (8 a d^2) (1 + c1 q + c2 q^2 + c3 q^3 + c4 q^4), q = d / a.
constexpr std::array<double, 5> kFrTauMaxPolynomial = {1.0, 0.6095, 0.8865, -1.8023, 0.91};

constexpr double Polynomial(const std::array<double, 5>& c, double q)
{
    return c[0] + q * (c[1] + q * (c[2] + q * (c[3] + q * c[4])));
}

std::optional<FrTorsionStresses> RoundTorsionStresses(double diameter, double mx)
{
    const double r = diameter / 2.0;
    if (!(r > kZeroTolerance)) return std::nullopt;
    const double tau = std::fabs(2.0 * mx / (std::numbers::pi * r * r * r));
    return FrTorsionStresses{tau, tau, kFrRoundKShape};
}

std::optional<FrTorsionStresses> RectangleTorsionStresses(const FrTorsionSection& s, double mx)
{
    const double c = s.h / 2.0;
    const bool twin = s.kind == timberfw::kTwoPartSectionKind;
    const double e = (twin && s.fire ? s.b - s.gap : s.b) / 2.0;
    const double a = std::max(c, e);
    const double d = std::min(c, e);
    if (!(d > kZeroTolerance) || !(std::min(s.b, s.h) > kZeroTolerance)) return std::nullopt;
    const double tauMax = 3.0 * mx / (8.0 * a * d * d) * Polynomial(kFrTauMaxPolynomial, d / a);
    const double second = FrTorsionStressRatio(a / d) * tauMax;
    FrTorsionStresses out;
    out.tauY = std::fabs(c > e ? second : tauMax);
    out.tauZ = std::fabs(c > e ? tauMax : second);
    if (twin) {
        out.tauY /= 2.0;
        out.tauZ /= 2.0;
    }
    out.kShape = std::min(1.0 + kFrKShapeSlope * std::max(s.b, s.h) / std::min(s.b, s.h), kFrKShapeCap);
    return out;
}

// Mx of the point; a failed host read counts as 0 and stops the run.
double ReadTorsionMoment(timberfw::EC5_CalcEngine& engine)
{
    HostForcesData* forces = engine.GetForces();
    double mx = 0.0;
    if (forces == nullptr) return mx;
    constexpr int kTorsionSlot = 10;
    if (FAILED(forces->GetTorsionMoment(&mx))) {
        engine.SetError(timberfw::kErrForces, kTorsionSlot);
        return 0.0;
    }
    return mx;
}

}  // namespace

double FrTorsionStressRatio(double n)
{
    for (std::size_t i = 1; i < kFrStressRatioRows.size(); ++i) {
        const FrStressRatioRow& low = kFrStressRatioRows[i - 1];
        const FrStressRatioRow& high = kFrStressRatioRows[i];
        if (n <= high.n) return modulecore::Interpolate(low.u, high.u, low.n, high.n, n);
    }
    return kFrStressRatioBeyond;
}

std::optional<FrTorsionStresses> FrTorsionOf(const FrTorsionSection& section, double mx)
{
    if (timberfw::IsRoundSection(section.kind)) return RoundTorsionStresses(section.h, mx);
    if (timberfw::IsRectangularSection(section.kind)) return RectangleTorsionStresses(section, mx);
    return FrTorsionStresses{};
}

void FrShearWithTorsion(timberfw::EC5_CalcEngine& engine)
{
    timberfw::EC5_CalcRecord& r = engine.GetResultsRecord();
    const double mx = ReadTorsionMoment(engine);
    if (timbercommon::MatchSign(mx, timbercommon::kPatternNonZero)) {
        const timberfw::EC5_SectionBlock& s = engine.Section();
        const FrTorsionSection section{engine.GetSectionKind(), s.b, s.h, s.c, r.IsFire != 0};
        const std::optional<FrTorsionStresses> torsion = FrTorsionOf(section, mx);
        // A torsion moment on a section without the dimensions to take it cannot be checked.
        if (!torsion) r.CheckFlags |= timberfw::kFlagDesignDataInvalid;
        const FrTorsionStresses stresses = torsion.value_or(FrTorsionStresses{});
        r.TauTorYd = stresses.tauY;
        r.TauTorZd = stresses.tauZ;
        r.KShape = stresses.kShape;
    }
    const auto ratio = [&](double tau, double torsion) {
        return std::fabs(engine.Ratio(std::fabs(tau) + std::fabs(torsion / r.KShape), r.Fvd));
    };
    r.RatioShearY = ratio(r.TauYd, r.TauTorYd);
    r.RatioShearZ = ratio(r.TauZd, r.TauTorZd);
}

}  // namespace woodfr
