// Warnings of values that are far from any steel or timber: a strength or modulus written in
// N/mm² or MPa where the file takes N/m². The check is unchanged; the warning only says which
// field looks wrong and the unit the file expects.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "host/objects/member_model.h"

namespace codecheck {

// "material.reals.fy = 235 N/m² is far below any steel's (1e+06 N/m² and above): the file takes
// N/m² (Pa), so 235 N/mm² is written 2.35e8; forces are in N, moments in N·m"; one per value.
std::vector<std::string> UnitWarnings(const host::MemberModel& model);

// Each warning on err as "codecheck: warning: FILE: ...".
void WarnOfUnits(const host::MemberModel& model, const std::string& file, std::ostream& err);

}  // namespace codecheck
