// What a member file leaves out that a detailed check takes its shear force from: the host knows
// the shear force only between the member's points, and a notch takes it at both member ends (the
// end of the larger one governs), an opening at its place.
#pragma once

#include <optional>
#include <string>

#include "host/objects/member_model.h"

namespace codecheck {

// Empty when the points give the shear force the check of part (row: the opening, from 0) takes;
// else what is missing: "no point at or beyond the member's end (position 1), ...".
std::string MissingShearSource(const host::MemberModel& model, const std::string& part, std::optional<LONG> row);

}  // namespace codecheck
