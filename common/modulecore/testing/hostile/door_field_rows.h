// The rows of the door's table (host/testing/door_rows.h) as the reach of the slips tells of them:
// a row the door holds to a span is a quantity a slip reaches; a freely scaled row is not slipped;
// a row held where it is read (a code, a count, a place) or read by no module is no quantity.
#pragma once

#include <string_view>
#include <vector>

#include "common/modulecore/testing/hostile/slip_reach.h"

namespace hostile {

// The door's rows a member file of the code named codeName may give.
std::vector<FieldRow> DoorFieldRows(std::string_view codeName);

// The fields a member gives as the door's rows write them ("material.reals.fy" as
// "material.reals.4"), and whether a row holds one.
RowNaming DoorNaming();

}  // namespace hostile
