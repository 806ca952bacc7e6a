/*
 * Calculates the variant's own steps on the engine's results record. Each function reads
 * strengths, stresses and factors already in the record or the member's definition and writes its
 * factor or ratio back, so it depends on the steps that filled those fields. Two of them call the
 * engine's own calculation first and then add to it.
 */
#include "common/timberfw/testing/variant_module/variant_steps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_curve_lists.h"
#include "common/timberfw/ec5_input_limits.h"
#include "hostapi/memb_definition.h"

namespace timberfw_variant {
namespace {

using timberfw::EC5_CalcEngine;
using timberfw::EC5_CalcRecord;

constexpr double kLengthReference = 3.0;  // m
constexpr double kLengthExponent = 0.06;
constexpr double kLengthCap = 1.1;
constexpr double kTaperLimitRadians = 10.0 * std::numbers::pi / 180.0;
constexpr double kShearShareCompressed = 1.5;
constexpr double kShearShareStretched = 0.75;

}  // namespace

// A 3 m member gets 1.0, a 6 m one about 0.96 and a 1 m one about 1.07; below roughly 0.61 m the
// cap of 1.1 holds. Other materials, or no definition, leave KlLength as it was.
void SizeFactorsWithLength(EC5_CalcEngine& engine)
{
    engine.ComputeSizeFactorKh();
    if (engine.MaterialKind() != timberfw::kOtherMaterial || engine.Definition() == nullptr) return;
    EC5_CalcRecord& r = engine.GetResultsRecord();
    const double length = engine.Definition()->MemberLength;
    if (!timberfw::IsPositiveQuantity(length)) {
        r.CheckFlags |= timberfw::kFlagDesignDataInvalid;
        return;
    }
    r.KlLength = std::min(std::pow(kLengthReference / length, kLengthExponent), kLengthCap);
}

void ShearWithTorsion(EC5_CalcEngine& engine)
{
    EC5_CalcRecord& r = engine.GetResultsRecord();
    const auto ratio = [&](double tau, double torsion) {
        return std::fabs(engine.Ratio(std::fabs(tau) + std::fabs(engine.Ratio(torsion, r.KShape)), r.Fvd));
    };
    r.RatioShearZ = ratio(r.TauZd, r.TauTorZd);
    r.RatioShearY = ratio(r.TauYd, r.TauTorYd);
}

// Alpha is clamped and used in radians but stored in degrees. With 10 degrees, FmYd 16, Fvd 2 and
// Fc90d 1.6 under positive My, the terms are 0.94 and 0.31 and KmAlf is about 0.71; at angle 0 it
// is 1. Without a moment the record stays untouched.
void TaperedEdgeByKmAlpha(EC5_CalcEngine& engine)
{
    const double my = engine.PointForces().My;
    if (engine.Definition() == nullptr || !timbercommon::MatchSign(my, timbercommon::kPatternNonZero)) return;
    EC5_CalcRecord& r = engine.GetResultsRecord();
    const double alpha =
        std::clamp(timberfw::CurveValue(*engine.Definition(), timberfw::kCurveAngle), 0.0, kTaperLimitRadians);
    r.Alpha = alpha * 180.0 / std::numbers::pi;
    const bool compressed = my > 0.0;
    const double fv = (compressed ? kShearShareCompressed : kShearShareStretched) * r.Fvd;
    const double f90 = compressed ? r.Fc90d : r.Ft90d;
    const double t = std::tan(alpha);
    const double shearTerm = engine.Ratio(r.FmYd * t, fv);
    const double acrossTerm = engine.Ratio(r.FmYd * t * t, f90);
    r.KmAlf = 1.0 / std::sqrt(1.0 + shearTerm * shearTerm + acrossTerm * acrossTerm);
    r.SigMAlphad = r.SigM0d = std::fabs(r.SigMyd1);
    r.RatioTaper = std::fabs(engine.Ratio(r.SigMAlphad, r.KmAlf * r.FmYd));
}

timberfw::DeflectionSumsGiven FinalDeflectionLessPrecamber(EC5_CalcEngine& engine,
                                                           timberfw::EC5_DeflectionPoints& points)
{
    // This has to come first: it sets the final values that the loop then lowers, so 0.010 m ends
    // as 0.008 m.
    engine.CombineFinalDeflection(points);
    for (timbercommon::DeflectionPoint& point : points) {
        point.FinalY -= kVariantPrecamber;
        point.FinalZ -= kVariantPrecamber;
    }
    return {};
}

// Compression is positive N. Squaring drops the sign of the bending stress, while the column term
// stays linear: a bending ratio of 0.8 with a column ratio of 0.3 gives 0.64 + 0.3 = 0.94.
void CheckKcritWithCompression(EC5_CalcEngine& engine)
{
    EC5_CalcRecord& r = engine.GetResultsRecord();
    if (!(engine.PointForces().N > timbercommon::kZeroTolerance) || r.BuckZActive == 0) return;
    const double column = engine.Ratio(r.SigN0d, r.Kcz * r.Fc0d);
    const auto fibre = [&](double sigma) {
        const double bending = engine.Ratio(std::fabs(sigma), r.KCrit * r.FmYd);
        return bending * bending + column;
    };
    r.RatioLatBuckComp = std::max(fibre(r.SigMyd1), fibre(r.SigMyd2));
}

}  // namespace timberfw_variant
