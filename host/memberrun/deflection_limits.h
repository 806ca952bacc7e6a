// The deflection limits of a member file put into the member definition as the host's
// deflection-limits dialog puts them: the final deflections through the definition's flange
// flags and values (3 y, 4 z), the displacements through its axis flags and values (1 x, 2 y),
// the precamber through its check mode and mode values (1 y, 2 z), and the checks of the module's
// own that no slot reaches (the resultant of the final deflections) through its IDeflectionLimits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/objects/deflection_limit_values.h"
#include "hostapi/iqdsn_memb_def.h"

namespace codecheck {

// Throws DefinitionError naming the field whose value the module refused, or a check the module
// has not, or a resultant left on without both final deflections it is formed of.
void PutDeflectionLimits(IQDsnMembDef* definition, const host::DeflectionLimitValues& limits);

// "final y L/125, final z off, displacement x L/150, precamber mode 2: y -0.005 m, z 0 m": each
// limit and the precamber the file gives, as the definition answers them back.
std::string DeflectionLimitsText(IQDsnMembDef* definition, const host::DeflectionLimitValues& limits);

// The deflection checks the definition switches on, by their names in a member file ("finalY",
// "finalZ", "displacementX", "displacementY"), then those of the module's own
// (IDeflectionLimits: "finalYZ", ...); a slot that does not answer adds none.
std::vector<std::string> SwitchedOnDeflectionChecks(IQDsnMembDef* definition);

// Whether the limits switch the check on by its name in a member file ("finalY", ..., "finalYZ").
bool LimitSwitchesOn(const host::DeflectionLimitValues& limits, std::string_view check);

// Switches off in the definition the checks named as SwitchedOnDeflectionChecks names them, as
// the host's dialog would: the checks a run does not make, so the module's results do not show
// them as asked. A slot that refuses leaves its check as it was.
void SwitchOffDeflectionChecks(IQDsnMembDef* definition, const std::vector<std::string>& checks);

}  // namespace codecheck
