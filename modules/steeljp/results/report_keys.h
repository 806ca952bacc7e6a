// The keys of the report template as data: condition keys with their answers, value keys with
// the sources of their lines, and text keys.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "modules/steeljp/results/res_results.h"

namespace steeljp {

class RTF_Results;

struct ConditionKey {
    std::string_view name;
    std::string (*answer)(RTF_Results& results);
};

// Where the line of a value key comes from.
struct ValueKey {
    enum class Source : unsigned char {
        String,         // language string `id`
        Line,           // a line operation of RES_Results
        ItemWithUnit,   // "%s = %s %s" of item `id`, columns 1, 2, 3
        ItemValue,      // "%s = %s" of item `id`, columns 1, 2
        ItemSymbol,     // item `id`, column 1
        SectionModulus, // "%s = %s %s" of language string `id`, the smaller modulus, its unit
        MaterialName,   // the host's material name
        PassOrFail,     // the verdict of the point
    };
    std::string_view name;
    Source source;
    int id = 0;
    void (RES_Results::*line)(std::string&) = nullptr;
    double CODE_Result::*first = nullptr;  // SectionModulus: the two moduli of the axis
    double CODE_Result::*second = nullptr;
};

// In the order in which a key is looked up.
std::span<const ConditionKey> ConditionKeys();
std::span<const ValueKey> ValueKeys();

// The first entry named key, or null.
const ConditionKey* FindConditionKey(std::string_view key);
const ValueKey* FindValueKey(std::string_view key);

// The line of a value key.
std::string ValueKeyLine(RTF_Results& results, const ValueKey& key);

}  // namespace steeljp
