/*
 * Maps the outcome types of five steps to one set of reason codes; the run stops at the first
 * answer other than kReasonNone. Different faults may share a code, so a reason does not always
 * name the step it came from.
 */
#include "modules/steelru/calc/check_driver_faults.h"

#include "modules/steelru/calc/snip_reasons.h"

namespace steelru {

LONG DesignStrengthReason(DesignStrengthOutcome outcome)
{
    // There is no default label: an outcome not listed would fall out of the switch and count as
    // done, so a new enumerator needs its own case. The same holds for the switches below.
    switch (outcome) {
    case DesignStrengthOutcome::kInvalidMaterial: return kReasonInvalidMaterial;
    case DesignStrengthOutcome::kInvalidFactor: return kReasonInvalidFactor;
    case DesignStrengthOutcome::kDone: break;
    }
    return codefw::kReasonNone;
}

LONG StrengthReason(StrengthFault fault)
{
    switch (fault) {
    case StrengthFault::DesignStrength: return kReasonInvalidMaterial;
    case StrengthFault::SectionValue: return kReasonInvalidSection;
    case StrengthFault::PanelLength: return kReasonPanelLength;
    case StrengthFault::None: break;
    }
    return codefw::kReasonNone;
}

LONG StabilityReason(StabilityFault fault)
{
    switch (fault) {
    case StabilityFault::kDesignResistance: return kReasonInvalidMaterial;
    case StabilityFault::kZeroDivisor: return kReasonNotEvaluable;
    case StabilityFault::kNone: break;
    }
    return codefw::kReasonNone;
}

LONG EccentricReason(EccentricFault fault)
{
    switch (fault) {
    case EccentricFault::kMomentCode: return codefw::kReasonStoredCode;
    case EccentricFault::kZeroDivisor: return kReasonNotEvaluable;
    // the checks that divide by c or phi_exy find them 0 and answer for themselves
    case EccentricFault::kOutOfPlaneFactor:
    case EccentricFault::kNone: break;
    }
    return codefw::kReasonNone;
}

LONG LtbReason(LtbFault fault)
{
    switch (fault) {
    case LtbFault::kZeroDivisor: return kReasonNotEvaluable;
    case LtbFault::kNone: break;
    }
    return codefw::kReasonNone;
}

}  // namespace steelru
