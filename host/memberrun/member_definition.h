// The member definition as the host fills it from a member file: made by the code service for
// the member type, named, given its length and buckling lengths, then each keyed parameter put
// through a data stream in file order, then the deflection limits as its dialog sets them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/member_model.h"
#include "hostapi/iqdsn_code_service.h"
#include "platform/com/comptr.h"

namespace codecheck {

// A parameter of the member file the module refused: the message names the field and the value.
class DefinitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws std::runtime_error naming the step, or DefinitionError naming the parameter and the
// value the module refused.
platform::ComPtr<IQDsnMembDef> CreateDefinition(IQDsnCodeService* service, const host::DefinitionValues& values);

// The same steps after the creation, on a definition the caller made for the member type; with
// the code service, a value outside a key's codes names the codes the key takes.
void FillDefinition(IQDsnMembDef* definition, const host::DefinitionValues& values,
                    IQDsnCodeService* service = nullptr);

// The keys the module lists as its parameters (GetParamNames), in its order; empty when it
// lists none.
std::vector<std::string> ParameterKeys(IQDsnMembDef* definition);

// The keys that take effect in a definition of the code: those the module lists, then those it
// takes by name without listing them (code_readings.h).
std::vector<std::string> EffectiveKeys(IQDsnMembDef* definition, std::string_view codeName);

// The keys of the file's parameters that are none of keys, in file order, once each: keys of
// another module, which the module takes and ignores.
std::vector<std::string> UnusedKeys(const host::DefinitionValues& values, const std::vector<std::string>& keys);

// "TimbClass 1, gammaM0 1.3, DeflInstY {\"longs\": [1], \"doubles\": [500.0]}": each key the
// module lists and the value the definition holds for it, as a member file would write it; a
// key the module answers no value for is left out.
std::string ParameterValuesText(IQDsnMembDef* definition, const std::vector<std::string>& keys);
std::string ParameterValuesText(IQDsnMembDef* definition);
// The same, each value that reads back another state than the check uses followed by that state
// in parentheses: "LaterBuck 3 (member type 4: lateral buckling checked)" (code_readings.h).
std::string ParameterValuesText(IQDsnMembDef* definition, const std::vector<std::string>& keys,
                                const host::DefinitionValues& values, std::string_view codeName);

// The whole numbers from -1 to 64 that the module takes for key on a definition of its own (the
// codes it allows), as "0 to 3", "0 to 7, 10 to 14"; empty when it takes none of them.
std::string AllowedCodesText(IQDsnCodeService* service, LONG memberType, const std::string& key);

// The value as the file writes it: 7 for a whole number, 7.0 for a number that is not one,
// {"longs": [3, 1], "doubles": [0.5]} for values by type.
std::string ParameterText(const host::DefinitionParameter& parameter);

}  // namespace codecheck
