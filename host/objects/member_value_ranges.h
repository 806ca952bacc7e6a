// Values a member file gives that no member can have, refused where the file is read, naming the
// field and the range it takes: an admissible ratio at or below 0 or above 2 (one of 2.1e9 passes
// any member), a strength or modulus at or below 0, and a force or moment beyond 1e12 N or N·m.
#pragma once

#include "host/objects/json_fields.h"

namespace host {

// The case's reals, as read by code (admissible ratio: case real 2).
void ExpectCaseRealRanges(const JsonField& reals);

// The material's reals, as read by code: each strength and modulus above 0.
void ExpectMaterialRealRanges(const JsonField& reals);

// The number at key of object, 0 when left out: a force (unit "N") or moment ("N·m") of the
// analysis, any a load may give up to 1e12 either way, which no member carries ("a force of
// 2e+12 N: it takes -1e+12 to 1e+12 N").
double LoadNumberOr(const JsonField& object, std::string_view key, const char* unit);

}  // namespace host
