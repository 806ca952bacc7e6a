// The one-value changes of a member that the hostile-input run checks it with, one at a time:
// each field its table names set to a value it must not take or to a demand far beyond any
// capacity, or written in another unit, and every number of the member set to 0, its negative,
// 1e-13, 1e308 and 1e39; besides, the member's section written wholly in another unit.
#pragma once

#include <string>
#include <vector>

#include "common/modulecore/testing/hostile/field_paths.h"
#include "common/modulecore/testing/hostile/hostile_table.h"
#include "common/modulecore/testing/hostile/run_judge.h"

namespace hostile {

// Ci is the run of every build; Wide adds values for a longer sweep outside it.
enum class Sweep { Ci, Wide };

struct FieldChange {
    FieldPath field;
    Json value;
};

struct Mutation {
    FieldPath field;
    Json value;
    PassRule pass = PassRule::SameRatio;  // how a pass of the changed member is judged
    // A section written wholly in another unit changes its other fields alongside field, and is
    // named by what it is ("the section × 100 per metre").
    std::vector<FieldChange> alongside = {};
    std::string label = {};

    std::string Name() const { return label.empty() ? field.name + " = " + value.dump() : label; }
    // The fields changed: field, then those alongside it.
    std::vector<std::string> FieldNames() const;
};

// Every mutation of member: the table's (its values no member can have, its unit slips and its
// section slips must be refused), then those of every other number. A field takes the
// first rule that names it; a value the member already has, or one made already, is left out.
// A value the field's rule calls nonsense passes only at the ratios as written; any other may not
// lower a ratio unless the table allows it.
std::vector<Mutation> MutationsOf(const Json& member, const HostileTable& table, Sweep sweep);

// member with the mutation made.
Json Mutated(const Json& member, const Mutation& mutation);

}  // namespace hostile
