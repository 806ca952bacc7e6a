/*
 * Turns a single cause bit into the shared case-cause code and files the case number and
 * combination under it.
 */
#include "common/timberfw/ec5_cause_cases.h"

#include "common/timberfw/ec5_deflection_states.h"

namespace timberfw {

std::optional<timbercommon::CaseCause> CaseCauseOf(unsigned cause)
{
    using timbercommon::CaseCause;
    switch (cause) {
    case kCauseNature: return CaseCause::Nature;
    case kCauseDurationClass: return CaseCause::DurationClass;
    case kCauseCombinationFactors: return CaseCause::CombinationFactors;
    // The switch compares the whole value, so a mask with two of these bits set also gives none.
    default: return std::nullopt;
    }
}

void NoteCauseCase(EC5_CauseCases& cases, unsigned cause, LONG caseNumber, LONG combination)
{
    if (const std::optional<timbercommon::CaseCause> inCase = CaseCauseOf(cause))
        cases.Note(*inCase, caseNumber, combination);
}

}  // namespace timberfw
