// Force cases: the sign pattern of My, Mz and N and the section stresses of each case.
#include <cmath>
#include <iterator>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_input_limits.h"
#include "common/timberfw/ec5_section_block.h"
#include "common/timberfw/ec5_stop_reasons.h"

namespace timberfw {

namespace {

using timbercommon::kPatternNegative;
using timbercommon::kPatternNonZero;
using timbercommon::kPatternPositive;
using timbercommon::kPatternZero;
using timbercommon::kZeroTolerance;
using timbercommon::MatchSign;

// The patterns of My, Mz and N of a case, and the stresses it has.
struct ForceCaseRow {
    char My, Mz, N;
    bool axial, bendingY, bendingZ;
};

// Tried in order; the first whose three patterns match wins. A force at or below the zero
// tolerance is zero, so every triple of numbers has its row; none matches only a force that is
// no number, and the run stops.
constexpr ForceCaseRow kForceCases[] = {
    {kPatternZero, kPatternZero, kPatternNegative, true, false, false},        // 0 tension
    {kPatternNonZero, kPatternZero, kPatternZero, false, true, false},         // 1 bending y
    {kPatternZero, kPatternNonZero, kPatternZero, false, false, true},         // 2 bending z
    {kPatternNonZero, kPatternNonZero, kPatternZero, false, true, true},       // 3 biaxial
    {kPatternZero, kPatternZero, kPatternPositive, true, false, false},        // 4 compression
    {kPatternNonZero, kPatternZero, kPatternNonZero, true, true, false},       // 5 axial, bending y
    {kPatternZero, kPatternNonZero, kPatternNonZero, true, false, true},       // 6 axial, bending z
    {kPatternNonZero, kPatternNonZero, kPatternNonZero, true, true, true},     // 7 axial, biaxial
    {kPatternZero, kPatternZero, kPatternZero, false, false, false},           // 8 no axial force, no bending
};
constexpr SHORT kNoRow = -1;

using Forces = EC5_PointForces;

double Quotient(double numerator, double divisor)
{
    return std::fabs(divisor) >= kZeroTolerance ? numerator / divisor : 0.0;
}

SHORT ForceCaseOf(const Forces& f)
{
    for (SHORT i = 0; i < static_cast<SHORT>(std::size(kForceCases)); ++i) {
        const ForceCaseRow& row = kForceCases[i];
        if (MatchSign(f.My, row.My) && MatchSign(f.Mz, row.Mz) && MatchSign(f.N, row.N)) return i;
    }
    return kNoRow;
}

// The net section carries a tension stress, so the ratio and the line that shows the net stress
// agree.
double AxialStress(const EC5_SectionBlock& s, double N)
{
    const double net = N < -kZeroTolerance ? NetSectionShare(s.NetFactor) : 1.0;
    return Quotient(N, s.A * net);
}

void SetCaseStresses(EC5_SectionBlock& s, SHORT forceCase, const Forces& f)
{
    const ForceCaseRow& row = kForceCases[forceCase];
    if (row.axial) (forceCase == kCaseTension ? s.SigT0d : s.SigC0d) = AxialStress(s, f.N);
    if (row.bendingY) {
        const double k = Quotient(f.My, s.Iy);
        s.SigMyd1 = k * s.vy1;
        s.SigMyd2 = -k * s.vy2;
    }
    if (row.bendingZ) {
        const double k = -Quotient(f.Mz, s.Iz);
        s.SigMzd1 = k * s.vz1;
        s.SigMzd2 = -k * s.vz2;
    }
}

// A demand needs the section values its stress divides by: the area for N and the shear forces,
// the second moment and both fibre distances for a moment about that axis.
bool CarriesDemand(const EC5_SectionBlock& s, const Forces& f, double Vy, double Vz)
{
    const auto demand = [](double force) { return std::fabs(force) > kZeroTolerance; };
    const auto bending = [&demand](double M, double I, double v1, double v2) {
        return !demand(M) || (IsPositiveQuantity(I) && IsPositiveQuantity(v1) && IsPositiveQuantity(v2));
    };
    const bool area = !(demand(f.N) || demand(Vy) || demand(Vz)) || IsPositiveQuantity(s.A);
    return area && bending(f.My, s.Iy, s.vy1, s.vy2) && bending(f.Mz, s.Iz, s.vz1, s.vz2);
}

}  // namespace

SHORT EC5_SectionBlock::ClassifyForceCase(const EC5_PointForces& forces)
{
    const double Vy = host_->GetForceFY();
    const double Vz = host_->GetForceFZ();
    // A stress over a section value that is missing or made up is no stress: the run stops.
    if (!CarriesDemand(*this, forces, Vy, Vz)) record_->CheckFlags |= kFlagDesignDataInvalid;
    const SHORT forceCase = ForceCaseOf(forces);
    if (forceCase == kNoRow) {
        StopFor(*record_, kFlagDesignDataInvalid, EC5_StopReason::kForcesInNoCase);
        return kCaseNone;
    }
    SetCaseStresses(*this, forceCase, forces);
    if (std::fabs(Avy) >= kZeroTolerance && std::fabs(Avz) >= kZeroTolerance) {
        TauYd = Vy / Avy;
        TauZd = Vz / Avz;
    }
    return forceCase;
}

SHORT EC5_SectionBlock::PrepareCases(const EC5_PointForces& forces)
{
    TauYd = TauZd = SigT0d = SigC0d = 0.0;
    SigMyd1 = SigMzd1 = SigMyd2 = SigMzd2 = 0.0;
    const SHORT forceCase = ClassifyForceCase(forces);
    EC5_CalcRecord& r = *record_;
    r.TauYd = TauYd;
    r.TauZd = TauZd;
    r.SigMyd1 = SigMyd1;
    r.SigMzd1 = SigMzd1;
    r.SigMyd2 = SigMyd2;
    r.SigMzd2 = SigMzd2;
    r.SigT0d = SigT0d;
    r.SigN0d = forceCase == kCaseTension ? SigT0d : SigC0d;
    return forceCase;
}

}  // namespace timberfw
