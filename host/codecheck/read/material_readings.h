// A member file's material values held to what real grades take (host/objects/material_values.h):
// one outside its span is warned of, one more than 100 times outside it is written in another unit
// (refused unless the user trusts it), and values that no grade has together are refused.
#pragma once

#include <string>
#include <vector>

#include "host/objects/member_model.h"

namespace codecheck {

// "material.reals.fy = 2e+10 N/m² is above the yield strength of any steel (1.5e+08 to 1.2e+09
// N/m²): the file takes N/m² (Pa): ..."; one per value outside its span.
std::vector<std::string> MaterialWarnings(const host::MemberModel& model);

// "material.reals.fy = 235 N/m² is more than 100 times below the yield strength of any steel
// (1.5e+08 to 1.2e+09 N/m²): the file takes N/m² (Pa): ...; --trust-units checks it as written";
// one per value more than 100 times outside its span.
std::vector<std::string> MaterialUnitRefusals(const host::MemberModel& model);

// "material.reals.7 = 2.35e+08 N/m² is below material.reals.fy = 3.55e+08 N/m²: no steel has an
// ultimate strength below its yield strength"; refused whatever units the user trusts.
std::vector<std::string> MaterialValueRefusals(const host::MemberModel& model);

}  // namespace codecheck
