#include "modules/steelnl/nen_calc.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "hostapi/memb_definition.h"
#include "modules/steelnl/checklib/nlib_check_line.h"
#include "modules/steelnl/checklib/nlib_messages.h"
#include "modules/steelnl/checklib/validate_input.h"
#include "modules/steelnl/nen_check_lines.h"
#include "modules/steelnl/nen_codes.h"
#include "modules/steelnl/run_check_library.h"
#include "modules/steelnl/slenderness_limit.h"

namespace {

// Host shape codes the module does not check.
constexpr std::array<SHORT, 6> kExcludedShapes{201, 102, 53, 105, 54, 55};
constexpr SHORT kNoBuckling = 11;
constexpr double kZero = 1e-12;

bool IsExcludedShape(SHORT shape)
{
    return std::find(kExcludedShapes.begin(), kExcludedShapes.end(), shape) != kExcludedShapes.end();
}

// Flexural buckling about an axis is checked unless the axis has no coefficient, no second
// moment of area, or the buckling type that switches it off.
bool BucklingChecked(double coefficient, double secondMoment, SHORT bucklingType)
{
    return std::fabs(coefficient) >= kZero && std::fabs(secondMoment) >= kZero && bucklingType != kNoBuckling;
}

}  // namespace

SHORT NEN_Calc::CalculMember()
{
    if (!Definition || !Param || !State) return kNotCheckable;
    try {
        return Calculate();
    } catch (...) {
        return kNotCheckable;
    }
}

SHORT NEN_Calc::Calculate()
{
    State->Flags = 0;
    if (const int16_t refusal = Refusal()) {
        StoreRefusal(refusal);
        return kNotCheckable;
    }

    State->CalcStatus = 0;
    State->ResultKind = -1;
    Results.Reset();
    ClearUncheckedBuckling();

    const SHORT provisional = RunCheckLibrary(*this);
    SHORT result = provisional;
    if (SlendernessLimitReached(Param->Forces.PointFx, State->LimitValue, Results)) {
        State->Flags |= CALC_ResultsState::kFlagSlendernessLimit;
        result = ResultOnLimit(provisional, State->StopOnLimit());
    }
    SetMemberFlags();
    CALC_CodeCalcInterface::CalculMember();

    State->ResultCode = result;
    return result;
}

// The host's profile test, the definition's codes, then the shapes the module does not check:
// the message of the member's refusal, or 0 when it is checked.
int16_t NEN_Calc::Refusal()
{
    if (CheckProf(kBadProfParsAny, kProfSection) == 0) return nenlib::kMsgProfileRefused;
    if (!KnownOptions(Definition->CodeCalc.Options)) return nenlib::kMsgDefinitionCode;
    if (!IsExcludedShape(Param->Profile.ShapeCode)) return 0;
    State->Unsupported = 1;
    State->Flags |= CALC_ResultsState::kFlagUnsupportedShape;
    return nenlib::kErrSectionType;
}

// A refused member keeps no results of the previous one: its reason is the one stored line, and
// the host reads "not checkable" wherever it reads the verdict.
void NEN_Calc::StoreRefusal(int16_t message)
{
    Results.Reset();
    Results.LineCount = 1;
    Results.LinePoint[0] = 0;
    Results.LineStatus[0] = nenlib::kStatusMessage;
    Results.LineValue[0] = message;
    State->ResultCode = kNotCheckable;
}

void NEN_Calc::SetMemberFlags()
{
    const bool compressed = Param->Forces.PointFx > 0.0;
    if (!compressed || (Results.BucklingYChecked != 1 && Results.BucklingZChecked != 1))
        State->Flags |= CALC_ResultsState::kFlagNoCompressionOrBuckling;
    if (Definition->CodeCalc.LatBuckType == kNoLateralBuckling)
        State->Flags |= CALC_ResultsState::kFlagNoLateralBuckling;
}

void NEN_Calc::ClearUncheckedBuckling()
{
    const MEMB_CodeCalcData& member = Definition->CodeCalc;
    const PROF_ProfData& profile = Param->Profile;
    if (!BucklingChecked(member.BucklingCoefY, profile.Iy, member.BucklingTypeY)) Results.BucklingYChecked = 0;
    if (!BucklingChecked(member.BucklingCoefZ, profile.Iz, member.BucklingTypeZ)) Results.BucklingZChecked = 0;
}

// The ratio of the lines the results table shows, the one that fails the member included.
double NEN_Calc::MaxPointRatio() { return LargestRatio(Results); }
