#include "modules/steeljp/calc/code_calc.h"

#include <cmath>
#include <optional>

#include "common/codefw/calc/buckling_axes.h"
#include "common/codefw/calc/buckling_left_out.h"
#include "common/codefw/module_record.h"
#include "hostapi/refhost/limit_slenderness_rule.h"
#include "modules/steeljp/calc/allowable_stresses.h"
#include "modules/steeljp/calc/buckling.h"
#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/classification.h"
#include "modules/steeljp/calc/design_strength.h"
#include "modules/steeljp/calc/lateral_buckling_length.h"
#include "modules/steeljp/calc/lateral_torsional_buckling.h"
#include "modules/steeljp/calc/member_check.h"
#include "modules/steeljp/calc/result_items.h"
#include "modules/steeljp/calc/section_check.h"
#include "modules/steeljp/calc/section_stresses.h"
#include "modules/steeljp/calc/width_thickness.h"
#include "modules/steeljp/tables/value_ids.h"

namespace steeljp {
namespace {

constexpr SHORT kBuckTypeNone = 11;  // buckling type without flexural buckling
static_assert(((kFlagNoFlexuralBuckling | kFlagNoLateralBuckling | kFlagWidthThickness) & codefw::kLeftOutFlagMask) ==
              0);

// Whether flexural buckling about one axis is asked for: not without a factor or with buckling
// type 11.
bool AxisAsked(double factor, SHORT buckType)
{
    return std::fabs(factor) >= kPresent && buckType != kBuckTypeNone;
}

// An axis asked for is checked unless its second moment is 0; a compressed member cannot drop
// the buckling check of an axis that way, so it is not checkable.
SHORT AxisChecked(CheckState& state, bool asked, double inertia)
{
    if (!asked) return 0;
    if (std::fabs(inertia) >= kMinDivisor) return 1;
    if (state.force.N > kPresent) state.check.Fail(NotCheckable::BucklingRadius);
    return 0;
}

// An axis asked for buckling (not type 11, a factor other than exactly 0, which means no buckling
// about it) whose factor is below 1e-6 or whose system length is none would be dropped without a
// word: the point is not checkable.
bool AxisMadeUp(double factor, SHORT buckType, double length)
{
    if (codefw::BucklingLeftOut(factor, buckType, kBuckTypeNone) != codefw::LeftOut::No) return false;
    // A length that is no number is the finite-value check's.
    return codefw::IsMadeUpBucklingFactor(factor, buckType, kBuckTypeNone) || std::fabs(length) <= kMinDivisor;
}

void BucklingSwitches(CheckState& state)
{
    const MembDefRecord& def = state.def;
    const double factorY = codefw::TakenBucklingFactor(state.in.GetValue(kValueBuckFactorY), def.buckFactorY);
    const double factorZ = codefw::TakenBucklingFactor(state.in.GetValue(kValueBuckFactorZ), def.buckFactorZ);
    if (AxisMadeUp(factorY, def.buckTypeY, state.in.GetValue(kValueSystemLengthY)) ||
        AxisMadeUp(factorZ, def.buckTypeZ, state.in.GetValue(kValueSystemLengthZ)))
        state.check.Fail(NotCheckable::BucklingLength);
    state.res.buckY = AxisChecked(state, AxisAsked(factorY, def.buckTypeY), state.sec.flag1.Iy);
    state.res.buckZ = AxisChecked(state, AxisAsked(factorZ, def.buckTypeZ), state.sec.flag1.Iz);
    state.res.flags |= codefw::LeftOutFlags(codefw::BucklingLeftOut(factorY, def.buckTypeY, kBuckTypeNone),
                                            codefw::BucklingLeftOut(factorZ, def.buckTypeZ, kBuckTypeNone));
}

// With the limit-slenderness check requested, a limit given (0 is none) and compression: a
// checked axis at or above the limit slenderness gives -1.
int SlendernessLimit(CheckState& state, int status)
{
    CODE_Result& res = state.res;
    if (state.in.GetCaseInt1() == 0 || !(state.force.N > kPresent)) return status;
    const std::optional<double> limit = hostapi::CaseLimitSlenderness(state.in.GetCaseReal1());
    if (!limit) return status;
    if (res.buckY == 1) {
        res.slenderLimitChecked = 1;
        res.lamYMax = *limit;
        if (hostapi::ReachesLimitSlenderness(res.lamY, limit)) status = kStatusSlendernessLimit;
    }
    if (res.buckZ == 1) {
        res.slenderLimitChecked = 1;
        res.lamZMax = *limit;
        if (hostapi::ReachesLimitSlenderness(res.lamZ, limit)) status = kStatusSlendernessLimit;
    }
    return status;
}

void MessageFlagsOfPoint(CheckState& state)
{
    CODE_Result& res = state.res;
    if (state.force.N <= -kPresent || (res.buckY != 1 && res.buckZ != 1)) res.flags |= kFlagNoFlexuralBuckling;
    if (std::fabs(state.force.My) <= kSignTolerance && state.def.latBuckType != 0) res.flags |= kFlagNoLateralBuckling;
}

}  // namespace

int CODE_Calc::Check()
{
    const codefw::DefinitionRecord* held = in_.GetDefinition();
    if (held == nullptr) return NotCheckableStatus(NotCheckable::NoDefinition);
    const MembDefRecord* def = &codefw::RecordAs<MembDefRecord>(*held);
    const SHORT shape = in_.GetSectionShape();
    if (IsUnsupportedShape(shape)) return NotCheckableStatus(NotCheckable::UnsupportedShape);

    CheckState state{in_, *def, result_, Section()};
    state.force = ReadForces(in_);
    state.memberLength = in_.GetMemberLength();
    // Without calculation parameters the record's own admissible ratio stands.
    if (in_.HasCaseData()) result_.limitRatio = in_.GetCaseReal2();
    result_.tw = state.sec.tw;
    result_.tf = state.sec.tf;
    result_.tf2 = state.sec.tf2;

    int status = RunChecks(state, shape);
    if (!state.check.Ok()) return NotCheckableStatus(state.check.Reason());
    status = SlendernessLimit(state, status);
    MessageFlagsOfPoint(state);
    result_.reportLamY = result_.lamY;
    result_.reportLamZ = result_.lamZ;
    // A ratio or a value that is not finite never passes.
    if (!PlainDoublesFinite(result_)) return NotCheckableStatus(NotCheckable::NonFinite);
    result_.status = status;
    return status;
}

const SectionRead& CODE_Calc::Section()
{
    const std::uint64_t version = in_.SectionVersion();
    if (version != 0 && version == sectionVersion_) return section_;
    ReadSection(in_, section_);
    // The first read of a constant section is what makes it known as constant.
    sectionVersion_ = in_.SectionVersion();
    return section_;
}

int CODE_Calc::RunChecks(CheckState& state, SHORT shape)
{
    CODE_Result& res = state.res;
    res.shape = shape;
    state.group = SectionGroup(shape);
    res.family = MapShapeToFamily(shape);
    ValidateInput(state);
    BucklingSwitches(state);
    if (!state.check.Ok()) return kStatusNotCheckable;
    res.stressState = DetermineStressState(state);
    DesignStrength(state);
    if (!state.check.Ok()) return kStatusNotCheckable;
    BasicAllowableStresses(state);
    SectionModuli(state);
    LatBuckLength(state);
    ShearStresses(state);
    CompressionAllowable(state);
    LtbAllowable(state);
    WidthThicknessRatios(state);
    WebLimit(state);
    FlangeLimit(state);
    const double section = SectionCheck(state);
    const double member = MemberCheck(state);
    res.governingRatio = section > member ? section : member;
    return res.governingRatio <= res.limitRatio ? kStatusPassed : kStatusFailed;
}

std::unique_ptr<codefw::CodeCheck> CreateAijCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<CODE_Calc>(accessors);
}

}  // namespace steeljp
