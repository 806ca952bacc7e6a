// The fields of a member file that a path of the hostile-input table names: "section.properties.A",
// "*" for every key of an object, "[*]" for every element of an array ("points[*].forces.*").
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace hostile {

using Json = nlohmann::ordered_json;

struct FieldPath {
    std::string name;  // as codecheck's errors name it: "points[0].forces.My"
    Json::json_pointer pointer;
};

// Every field of member that pattern names and that holds a number. With addMissing, also the
// last key of the pattern where the member leaves it out but gives the object that would hold it.
// Throws std::invalid_argument for a pattern that cannot be read.
std::vector<FieldPath> MatchFields(const Json& member, std::string_view pattern, bool addMissing);

// Every field of member that holds a number, in the member's order.
std::vector<FieldPath> EveryNumber(const Json& member);

// Whether pattern names the field named name ("points[2].forces.My" by "points[*].forces.*").
// Throws std::invalid_argument for a pattern that cannot be read.
bool PatternNames(std::string_view pattern, std::string_view name);

// name with every element index as "[*]": "points[*].forces.N" of "points[3].forces.N".
std::string ElementsAsAny(std::string_view name);

// A number as a field that holds current takes it: a whole number stays one where value is one.
Json AsFieldHolds(const Json& current, double value);

}  // namespace hostile
