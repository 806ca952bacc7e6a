// The calculation configuration of a code as a member file gives it: the settings a code's own
// configuration data holds, by name and by place (longs, then doubles), with the values each
// takes. A code without a layout takes its data as lists by type, unchecked.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/objects/member_model.h"

namespace codecheck {

struct ConfigSetting {
    std::string_view name;
    bool whole;         // a long of the data, else a double
    std::size_t index;  // its place among the longs or the doubles
    double low;         // the values it takes, bounds included
    double high;
    std::string_view takes;  // how the refusal names them
    double initial;          // its value in a new configuration, for the places before a setting given
};

// Empty for a code without a layout.
std::span<const ConfigSetting> ConfigLayout(std::string_view codeName);

// The value of the layout's setting name in data: the one data hold at its place, else its value
// in a new configuration; 0 for a name the layout lacks.
double ConfigValue(std::span<const ConfigSetting> layout, const host::StreamValues& data, std::string_view name);

// The module data: the lists as given with the settings by name placed over them, each value
// checked against the code's layout. Throws std::runtime_error naming the field
// ("configuration.GammaN: ...") for a name the layout lacks, a value outside what its setting
// takes, a list longer than the layout, or a setting by name for a code without a layout.
host::StreamValues PlacedConfiguration(std::string_view codeName, const host::StreamValues& lists,
                                       const std::vector<host::DefinitionParameter>& settings);

}  // namespace codecheck
