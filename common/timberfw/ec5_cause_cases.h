// The cases behind the causes of framework B's deflection checks, by the causes' bits.
#pragma once

#include <optional>

#include "common/timbercommon/deflection_cause_cases.h"

namespace timberfw {

using EC5_CauseCase = timbercommon::CauseCase;
using EC5_CauseCases = timbercommon::CauseCases;

// The cause of an EC5_UnfoundedCause bit that lies in one case; none for another.
std::optional<timbercommon::CaseCause> CaseCauseOf(unsigned cause);

// Notes the case of a cause bit that lies in one; any other cause changes nothing.
void NoteCauseCase(EC5_CauseCases& cases, unsigned cause, LONG caseNumber, LONG combination);

}  // namespace timberfw
