// The stress case of a point: the first row of the sign table that My, Mz and N match, with the
// axial, bending and shear stresses of the point (the checks each case runs: pn_strength_checks).
#include "common/codefw/calc/check_arithmetic.h"
#include "common/codefw/calc/force_pattern.h"
#include "common/timbercommon/match_sign.h"
#include "modules/woodpol/calc/pn_check_member.h"
#include "modules/woodpol/calc/pn_reasons.h"

namespace woodpol {
namespace {

using timbercommon::kPatternNegative;
using timbercommon::kPatternNonZero;
using timbercommon::kPatternPositive;
using timbercommon::kPatternZero;

// Rows My, Mz, N; the row index is the stress case. A force at or below the tolerance is zero,
// so every triple of numbers has its row; none matches only a force that is no number.
constexpr codefw::ForcePatternRow kPnCaseRows[] = {
    {kPatternZero, kPatternZero, kPatternNegative},       // 0 axial tension
    {kPatternNonZero, kPatternZero, kPatternZero},        // 1 bending about y
    {kPatternZero, kPatternNonZero, kPatternZero},        // 2 bending about z
    {kPatternNonZero, kPatternNonZero, kPatternZero},     // 3 biaxial bending
    {kPatternZero, kPatternZero, kPatternPositive},       // 4 axial compression
    {kPatternNonZero, kPatternZero, kPatternNonZero},     // 5 N + My
    {kPatternZero, kPatternNonZero, kPatternNonZero},     // 6 N + Mz
    {kPatternNonZero, kPatternNonZero, kPatternNonZero},  // 7 N + My + Mz
    {kPatternZero, kPatternZero, kPatternZero},           // 8 no axial force, no bending
};
constexpr codefw::ForcePatternTable kPnCaseTable{kPnCaseRows, timbercommon::kZeroTolerance};

constexpr SHORT kCaseTension = 0;
constexpr SHORT kCaseNoForces = 8;

// The cases with an axial stress, and with bending about y and about z.
constexpr bool kCaseAxial[] = {true, false, false, false, true, true, true, true, false};
constexpr bool kCaseBendingY[] = {false, true, false, true, false, true, false, true, false};
constexpr bool kCaseBendingZ[] = {false, false, true, true, false, false, true, true, false};

void ClearStresses(CODE_Result& r)
{
    r.TauY = r.TauZ = 0.0;
    r.SigmaT = r.SigmaC = 0.0;
    r.SigmaMy1 = r.SigmaMz1 = r.SigmaMy2 = r.SigmaMz2 = 0.0;
}

}  // namespace

SHORT ClassifyStressCase(PnPoint& p)
{
    CODE_Result& r = p.r;
    const PnForces& f = p.forces;
    const PnSection& s = p.sec;
    ClearStresses(r);
    SHORT stressCase = codefw::MatchForcePattern(kPnCaseTable, f.My, f.Mz, f.N);
    if (stressCase > kCaseNoForces) {
        p.Refuse(kReasonInvalidForces);
        stressCase = kCaseNoForces;
    }
    if (kCaseAxial[stressCase]) {
        const double axial = codefw::QuotientOrZero(f.N, s.A);
        (stressCase == kCaseTension ? r.SigmaT : r.SigmaC) = axial;
    }
    if (kCaseBendingY[stressCase]) {
        const double m = codefw::QuotientOrZero(f.My, s.Iy);
        r.SigmaMy1 = m * s.d18;
        r.SigmaMy2 = -m * s.d19;
    }
    if (kCaseBendingZ[stressCase]) {
        const double m = -codefw::QuotientOrZero(f.Mz, s.Iz);
        r.SigmaMz1 = m * s.d16;
        r.SigmaMz2 = -m * s.d17;
    }
    if (s.AvY != 0.0 && s.AvZ != 0.0) {
        r.TauY = f.ShearY / s.AvY;
        r.TauZ = f.ShearZ / s.AvZ;
    }
    if (stressCase == kCaseTension) r.SigmaC = r.SigmaT;
    return stressCase;
}

}  // namespace woodpol
