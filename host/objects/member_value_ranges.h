// Values a member file gives that no member can have, refused where the file is read, naming the
// field and the range it takes: an admissible ratio at or below 0 or above 2 (one of 2.1e9 passes
// any member), and a strength or modulus at or below 0.
#pragma once

#include "host/objects/json_fields.h"

namespace host {

// The case's reals, as read by code (admissible ratio: case real 2).
void ExpectCaseRealRanges(const JsonField& reals);

// The material's reals, as read by code: each strength and modulus above 0.
void ExpectMaterialRealRanges(const JsonField& reals);

}  // namespace host
