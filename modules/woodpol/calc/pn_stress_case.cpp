// The stress case of a point: the first row of the sign table that My, Mz and N match, with the
// axial, bending and shear stresses of the point, and the checks each case runs.
#include <array>

#include "common/codefw/calc/check_arithmetic.h"
#include "common/codefw/calc/force_pattern.h"
#include "common/timbercommon/match_sign.h"
#include "modules/woodpol/calc/pn_check_member.h"
#include "modules/woodpol/calc/pn_steps.h"

namespace woodpol {
namespace {

using timbercommon::kPatternNegative;
using timbercommon::kPatternNonZero;
using timbercommon::kPatternPositive;
using timbercommon::kPatternZero;

// Rows My, Mz, N; the row index is the stress case, 8 when none matches.
constexpr codefw::ForcePatternRow kPnCaseRows[] = {
    {kPatternZero, kPatternZero, kPatternNegative},       // 0 axial tension
    {kPatternNonZero, kPatternZero, kPatternZero},        // 1 bending about y
    {kPatternZero, kPatternNonZero, kPatternZero},        // 2 bending about z
    {kPatternNonZero, kPatternNonZero, kPatternZero},     // 3 biaxial bending
    {kPatternZero, kPatternZero, kPatternPositive},       // 4 axial compression
    {kPatternNonZero, kPatternZero, kPatternNonZero},     // 5 N + My
    {kPatternZero, kPatternNonZero, kPatternNonZero},     // 6 N + Mz
    {kPatternNonZero, kPatternNonZero, kPatternNonZero},  // 7 N + My + Mz
};
constexpr codefw::ForcePatternTable kPnCaseTable{kPnCaseRows, timbercommon::kZeroTolerance};

constexpr SHORT kCaseTension = 0;

// The cases with an axial stress, and with bending about y and about z.
constexpr bool kAxial[] = {true, false, false, false, true, true, true, true, false};
constexpr bool kBendingY[] = {false, true, false, true, false, true, false, true, false};
constexpr bool kBendingZ[] = {false, false, true, true, false, false, true, true, false};

// The checks of each case, in order.
struct PnCaseChecks {
    std::array<PnCheckStep, 3> steps;
    std::size_t count;
};
constexpr PnCaseChecks kPnCaseChecks[] = {
    {{CheckTension}, 1},
    {{CheckBendingY}, 1},
    {{CheckBendingZ}, 1},
    {{CheckBendingY, CheckBiaxial}, 2},
    {{CheckCompression}, 1},
    {{CheckBendingY, CheckSectionNMy, CheckMemberNMy}, 3},
    {{CheckSectionNMz, CheckMemberNMz}, 2},
    {{CheckBendingY, CheckSectionNMyMz, CheckMemberNMyMz}, 3},
    {{}, 0},
};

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
    const SHORT stressCase = codefw::MatchForcePattern(kPnCaseTable, f.My, f.Mz, f.N);
    if (kAxial[stressCase]) {
        const double axial = codefw::QuotientOrZero(f.N, s.A);
        (stressCase == kCaseTension ? r.SigmaT : r.SigmaC) = axial;
    }
    if (kBendingY[stressCase]) {
        const double m = codefw::QuotientOrZero(f.My, s.Iy);
        r.SigmaMy1 = m * s.d18;
        r.SigmaMy2 = -m * s.d19;
    }
    if (kBendingZ[stressCase]) {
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

std::span<const PnCheckStep> StressCaseChecks(SHORT stressCase)
{
    if (stressCase < 0 || stressCase >= static_cast<SHORT>(std::size(kPnCaseChecks))) return {};
    const PnCaseChecks& checks = kPnCaseChecks[stressCase];
    return {checks.steps.data(), checks.count};
}

}  // namespace woodpol
