// The definition keys of a code whose value scales every design strength or the whole check (a
// partial factor, a system factor, a fire resistance), with the span of values real members take:
// no published value lies outside it, and none of them × 1000 or × 0.001 inside. A member file
// whose key lies outside is refused naming the key and its span, --trust-units or not.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/objects/member_model.h"

namespace codecheck {

struct KeyRange {
    std::string_view key;
    std::string_view what;  // "a partial factor γM"
    double lowest;          // both ends included
    double highest;
    std::string_view unit;      // "" for a factor
    std::string_view unused;    // what 0 means where the code takes 0 as "not used"; empty: 0 is outside
};

// Empty for a code none of whose keys is held so.
std::span<const KeyRange> KeyRanges(std::string_view codeName);

// "definition.parameters.gammaM0: a partial factor γM of 0.0013: it takes 1 to 2" for the first
// parameter of values outside its code's span; none when every one lies within.
std::optional<std::string> KeyRangeRefusal(std::string_view codeName, const host::DefinitionValues& values);

}  // namespace codecheck
