// Locale-independent text of a double that strtod reads back to the same value.
#pragma once

#include <string>

namespace host {

// Plain decimals for magnitudes from 1e-4 up to 1e15 ("0.1", "123456.789", "1000000"),
// the shorter exponent form outside them ("1e-07", "1e+20"); always the fewest digits that
// read back exactly.
std::string NumberText(double value);

// The value rounded to a number of significant digits first (0 or less: not rounded), written
// as above: what a display with that precision shows, and what reading it back gives again.
std::string NumberText(double value, int significantDigits);

}  // namespace host
