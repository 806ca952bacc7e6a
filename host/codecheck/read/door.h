// The door of a member file: every number it gives judged by its row of the door's table in one
// pass (field_table.h, span_judge.h), then the relations between its values by the rows of the
// table of relations, over each view of its section and once over the member (relation_table.h,
// section_view.h). A value within its span passes without a word; one beyond its span but within
// its refusal bounds is warned of and checked as written; one beyond those, or a relation
// broken, is refused naming the field. A refusal that a value written in another unit explains
// checks as written with --trust-units (and is said as a warning then); one that no unit explains
// (a factor outside its span, a negative size, fu below fy) is refused whatever the user trusts.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/member_model.h"

namespace codecheck {

struct DoorVerdict {
    std::vector<std::string> refusals;  // the first stops the member
    std::vector<std::string> warnings;  // said on stderr and in the JSON document
};

// codeName: the code the member is checked to (the file's, or --code's; steelnl's own format
// whatever it is). The refusals in the order of the file's numbers, then of the relations.
DoorVerdict AtTheDoor(const host::MemberModel& model, std::string_view codeName, bool trustUnits);

}  // namespace codecheck
