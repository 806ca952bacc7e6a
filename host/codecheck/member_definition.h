// The member definition as the host fills it from a member file: made by the code service for
// the member type, named, given its length and buckling lengths, then each keyed parameter put
// through a data stream in file order.
#pragma once

#include <string>

#include "host/objects/member_model.h"
#include "hostapi/iqdsn_code_service.h"
#include "platform/com/comptr.h"

namespace codecheck {

// Throws std::runtime_error naming the step, or the parameter and the value the module refused.
platform::ComPtr<IQDsnMembDef> CreateDefinition(IQDsnCodeService* service, const host::DefinitionValues& values);

// The same steps after the creation, on a definition the caller made for the member type.
void FillDefinition(IQDsnMembDef* definition, const host::DefinitionValues& values);

// The value as the file writes it: 7 for a whole number, 7.0 for a number that is not one,
// {"longs": [3, 1], "doubles": [0.5]} for values by type.
std::string ParameterText(const host::DefinitionParameter& parameter);

}  // namespace codecheck
