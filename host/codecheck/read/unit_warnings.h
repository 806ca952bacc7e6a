// Values written in another unit than the file takes: a strength or modulus written in N/mm² or
// MPa where the file takes N/m², forces in kN where it takes N, a section value in mm⁴ where it
// takes m⁴. A value merely far from any steel or timber is warned of and checked as written; one
// more than 100 times outside its material's span, and a section whose values cannot belong
// together (section_bounds.h), are refused (unless the user trusts them).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "host/objects/member_model.h"

namespace codecheck {

// "material.reals.fy = 235 N/m² is far below any steel's (1e+06 N/m² and above): the file takes
// N/m² (Pa), so 235 N/mm² is written 2.35e8; forces are in N, moments in N·m"; one per value,
// then the section's refusals, which reach a check only when the user trusts them.
std::vector<std::string> UnitWarnings(const host::MemberModel& model);

// "material.reals.fy = 235 N/m² is more than 100 times outside steel (1e+08 to 1.5e+09 N/m²):
// the file takes N/m² (Pa): ..."; one per value, then the section's refusals.
std::vector<std::string> UnitRefusals(const host::MemberModel& model);

// Each warning on err as "codecheck: warning: FILE: ...".
void WarnOfUnits(const host::MemberModel& model, const std::string& file, std::ostream& err);

}  // namespace codecheck
