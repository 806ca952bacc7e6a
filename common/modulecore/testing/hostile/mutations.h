// The one-value changes of a member that the hostile-input run checks it with: each field its
// table names, one at a time, set to a value it must not take or to a demand far beyond any
// capacity.
#pragma once

#include <string>
#include <vector>

#include "common/modulecore/testing/hostile/field_paths.h"
#include "common/modulecore/testing/hostile/hostile_table.h"

namespace hostile {

// Ci is the run of every build; Wide adds values for a longer sweep outside it.
enum class Sweep { Ci, Wide };

struct Mutation {
    FieldPath field;
    FieldKind kind = FieldKind::Positive;
    Json value;
};

// Every mutation of member by the table; a field takes the first rule that names it, and a value
// the member already has is left out.
std::vector<Mutation> MutationsOf(const Json& member, const HostileTable& table, Sweep sweep);

// member with the mutation made.
Json Mutated(const Json& member, const Mutation& mutation);

}  // namespace hostile
