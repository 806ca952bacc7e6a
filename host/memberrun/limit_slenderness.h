// The limit slenderness of a member as each code takes it, and the printout's statement of it:
// the limit, where it comes from and whether the check stops at it. The host hands it in the
// calculation case, a code may read it from its own configuration instead, and a code checked
// through a factory export has it in its calculation state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/objects/member_model.h"

namespace codecheck {

// "100 (case.reals.limitSlenderness), check on (case.integers.slendernessCheck 1)", "none
// (case.reals.limitSlenderness 0), ..." for a limit of 0, which is none; empty for a code
// codecheck knows no source of. The model's configuration is the one the host holds, placed.
std::string LimitSlendernessText(std::string_view codeName, const host::MemberModel& model);

// The limit the checks take where codecheck hands it to the module (the case's magnitude, woodpol's
// own without a configuration, state.limitValue); none for a code that reads it from its own
// configuration, and where none is set (a case's limit of 0 is none).
std::optional<double> LimitSlendernessValue(std::string_view codeName, const host::MemberModel& model);

// The warning of a case limit the code never reads (steelru takes its limits from the settings
// of its configuration): "case.reals.limitSlenderness: ... changes nothing ..."; none where the
// case gives none or the code reads it.
std::optional<std::string> UnreadCaseLimitWarning(std::string_view codeName, const host::MemberModel& model);

// A code that reads the case's limit only while the host holds a configuration of it confirmed
// (one whose data holds a long) takes the case's limit as the host carries it: a case that gives
// limitSlenderness, with data that hold no long, gets the long a configuration confirmed in the
// module's dialog holds. Any other code, case or data stays as it is.
void CarryCaseLimit(std::string_view codeName, host::CaseValues& params);

}  // namespace codecheck
