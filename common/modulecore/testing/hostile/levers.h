// The levers that make a member fail for the slip sweep: groups of the fields its table lets a
// user scale freely (forces, loads, deflections), raised together. One lever per kind of load
// (every point's N, every point's Vz, the load cases' deflections along y, a detailed check's
// load), so that one kind of check fails while the others pass; then all of them at once.
#pragma once

#include <string>
#include <vector>

#include "common/modulecore/testing/hostile/field_paths.h"
#include "common/modulecore/testing/hostile/hostile_table.h"

namespace hostile {

struct Lever {
    std::string name;  // a pattern of its fields: "points[*].forces.N"; "its loads" for all of them
    std::vector<FieldPath> fields;
};

// The numbers of member that its table lets a user scale freely.
std::vector<FieldPath> FreelyScaledFields(const Json& member, const HostileTable& table);

// The levers of member: its freely scaled fields grouped by their last key (array elements
// aside), each group that holds a value other than 0, in the member's order; then all of them,
// where that is more than one group.
std::vector<Lever> LeversOf(const Json& member, const HostileTable& table);

// member with each of fields times factor; a whole number stays one.
Json Raised(const Json& member, const std::vector<FieldPath>& fields, double factor);

// One pattern that names every field of names (as codecheck's errors name them): elements as
// "[*]", and "*" for a key in which they differ ("subjects.*[*].moments.start"); the distinct
// patterns joined by " + " where their steps differ.
std::string CommonPattern(const std::vector<std::string>& names);

}  // namespace hostile
