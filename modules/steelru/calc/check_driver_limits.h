// The comparison of the slendernesses with their limits.
#pragma once

#include "modules/steelru/calc/code_result.h"

namespace steelru {

// Compression: each axis whose buckling is checked; tension: both axes. Sets SlendernessChecked
// where it compares, and answers whether a slenderness reached its limit. A limit never set (0)
// is not compared. No axial force compares nothing.
bool SlendernessLimitReached(double n, CODE_Result& result);

}  // namespace steelru
