/*
 * Rates a member against buckling and tension for the single stress state found earlier.
 * MemberCheck first derives the axial and side stresses, then StateRatios writes the ratio fields
 * belonging to that state, and the two row functions choose a governing value from each row. The
 * rows read the fields of all states, so ratios left from another point would count; the record
 * must start with them at 0. The larger of the two rows is returned.
 */
#include "modules/steeljp/calc/member_check.h"

#include <cmath>

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/net_area.h"

namespace steeljp {
namespace {

// The ratio fields of the first row in the order of memberCase 1..8, and of the second row in
// the order of memberCase2 1..5.
constexpr double CODE_Result::*kFirstRow[] = {
    &CODE_Result::ufbN,     &CODE_Result::ufbMy,    &CODE_Result::ufbMyMz,    &CODE_Result::ufbNcMy1,
    &CODE_Result::ufbNtMy1, &CODE_Result::ufbNcMz1, &CODE_Result::ufbNcMyMz1, &CODE_Result::ufbNtMyMz1,
};
constexpr double CODE_Result::*kSecondRow[] = {
    &CODE_Result::ufbNcMy2, &CODE_Result::ufbNtMy2, &CODE_Result::ufbNcMz2, &CODE_Result::ufbNcMyMz2,
    &CODE_Result::ufbNtMyMz2,
};

// sigC, sigT (on the net area) and the bending stresses of the compressed and the tensile side.
void SideStresses(CheckState& state)
{
    CODE_Result& res = state.res;
    const Forces& f = state.force;
    const double A = state.sec.A;
    res.sigC = f.N > kPresent ? f.N / A : 0.0;
    res.sigT = f.N < -kPresent ? std::fabs(f.N) / A : 0.0;
    // Compression is positive here, so My above kPresent compresses side 1. Without a moment the
    // else branch takes side 2 as the compressed one.
    const bool yPositive = f.My > kPresent;
    res.cSigBy = std::fabs(yPositive ? res.sigBy1 : res.sigBy2);
    res.tSigBy = std::fabs(yPositive ? res.sigBy2 : res.sigBy1);
    const bool zNegative = f.Mz < -kPresent;
    res.cSigBz = std::fabs(zNegative ? res.sigBz1 : res.sigBz2);
    res.tSigBz = std::fabs(zNegative ? res.sigBz2 : res.sigBz1);
    if (res.sigT == 0.0) return;
    // The same net area as the section check, whatever gave the factor.
    const double k = TensionNetAreaFactor(state);
    // The smaller net area raises the stress: 120 with k = 0.8 becomes 150.
    if (AppliesNetFactor(k)) res.sigT /= k;
}

void StateRatios(CheckState& state)
{
    CODE_Result& res = state.res;
    const MemberTerms t{state};
    const bool buckling = res.buckY == 1 || res.buckZ == 1;
    // buckY, buckZ and this flag are read from the record, so the buckling steps must have settled
    // them before the member check runs.
    const bool lateral = state.def.latBuckType != 0 && (res.flags & kFlagNoLateralBuckling) == 0;
    const bool compression = state.force.N > kPresent;
    const bool tension = state.force.N < -kPresent;
    switch (res.stressState) {
    case 1:
        if (lateral) res.ufbMy = t.Over(res.cSigBy, res.fbY);
        break;
    case 3:
        if (lateral) res.ufbMyMz = BiaxialBendingRatio(t);
        break;
    case 4:
        if (buckling) res.ufbN = t.Over(res.sigC, res.fc);
        break;
    case 5:
        if (compression && (buckling || lateral)) {
            res.ufbNcMy1 = t.Over(res.sigC, res.fc) + t.Over(res.cSigBy, res.fbY);
            // Axial compression relieves the tensile side, so this ratio goes negative when sigC
            // exceeds tSigBy: 40 - 60 gives -20 over ft.
            res.ufbNcMy2 = t.Over(res.tSigBy - res.sigC, res.ft);
        }
        if (tension && lateral) {
            res.ufbNtMy1 = t.Over(res.sigT + res.tSigBy, res.ft);
            res.ufbNtMy2 = t.Over(res.cSigBy - res.sigT, res.fbY);
        }
        break;
    case 6:
        if (compression && buckling) {
            res.ufbNcMz1 = t.Over(res.sigC, res.fc) + t.Over(res.cSigBz, res.fbZ);
            res.ufbNcMz2 = t.Over(res.tSigBz - res.sigC, res.ft);
        }
        break;
    case 7:
        if (compression && (buckling || lateral)) {
            res.ufbNcMyMz1 = RatioNcMyMz1(t);
            res.ufbNcMyMz2 = RatioNcMyMz2(t);
        }
        if (tension && lateral) {
            res.ufbNtMyMz1 = RatioNtMyMz1(t);
            res.ufbNtMyMz2 = RatioNtMyMz2(t);
        }
        break;
    default: break;  // 0, 2 and 8: no member ratio
    }
}

// Only a strictly larger ratio takes over, so a tie keeps the earlier case. With ufbN at 0 and
// ufbNcMy1 at 0.7 the fourth entry wins and memberCase becomes 4.
double FirstRowRatio(CODE_Result& res)
{
    double governing = res.ufbN;
    res.memberCase = governing > 0.0 ? 1 : 0;
    SHORT memberCase = 1;
    for (double CODE_Result::*field : kFirstRow) {
        if (res.*field > governing) {
            governing = res.*field;
            res.memberCase = memberCase;
        }
        ++memberCase;
    }
    return governing;
}

// Returns the first nonzero field, not the largest. That is enough because StateRatios fills at
// most one second-row field per point: the state selects the axis and the sign of N selects
// compression or tension. The sign is kept, so a relieved side can return a negative ratio.
double SecondRowRatio(CODE_Result& res)
{
    SHORT memberCase2 = 1;
    for (double CODE_Result::*field : kSecondRow) {
        if (std::fabs(res.*field) > 0.0) {
            res.memberCase2 = memberCase2;
            return res.*field;
        }
        ++memberCase2;
    }
    return 0.0;
}

}  // namespace

double MemberTerms::ky() const
{
    // With s35 = 200 and ez1 = 150 this gives 100 / 150 = 0.667.
    return QuotientOrZero(state.sec.S(35) / 2.0, state.sec.ez1);
}

double MemberTerms::kz() const
{
    return QuotientOrZero(state.sec.S(33) / 2.0, state.sec.ey1);
}

double MemberCheck(CheckState& state)
{
    SideStresses(state);
    StateRatios(state);
    CODE_Result& res = state.res;
    const double first = FirstRowRatio(res);
    const double second = SecondRowRatio(res);
    return first > second ? first : second;
}

}  // namespace steeljp
