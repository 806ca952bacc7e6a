// Values written in another unit than the file takes: a strength or modulus written in N/mm² or
// MPa where the file takes N/m² (material_readings.h), forces in kN where it takes N, a section
// value in mm⁴ where it takes m⁴. A value merely outside what real grades take is warned of and
// checked as written; one more than 100 times outside it, and a section whose values cannot belong
// together or to any member (section_bounds.h), and a length shorter than any member's
// (length_bounds.h), are refused (unless the user trusts them).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "host/objects/member_model.h"

namespace codecheck {

// "material.reals.fy = 2e+10 N/m² is above the yield strength of any steel (1.5e+08 to 1.2e+09
// N/m²): the file takes N/m² (Pa): ..."; one per value, the forces if all are small, then the
// section's and the lengths' refusals, which reach a check only when the user trusts them.
std::vector<std::string> UnitWarnings(const host::MemberModel& model);

// "material.reals.fy = 235 N/m² is more than 100 times below the yield strength of any steel
// (1.5e+08 to 1.2e+09 N/m²): the file takes N/m² (Pa): ..."; one per value, then the section's
// and the lengths' refusals.
std::vector<std::string> UnitRefusals(const host::MemberModel& model);

// What the door refuses before the check: the unit refusals unless the user trusts the units,
// then the values that no member has together (material_readings.h), whatever its units.
std::vector<std::string> DoorRefusals(const host::MemberModel& model, bool trustUnits);

// Each warning on err as "codecheck: warning: FILE: ...".
void WarnOfUnits(const host::MemberModel& model, const std::string& file, std::ostream& err);

}  // namespace codecheck
