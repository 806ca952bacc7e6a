// A value said beside the bound it passes is written with the digits that show it beyond: %g's
// six significant digits where they do, else the fewest beyond them, up to the 17 that tell any
// two doubles apart. 1.0000001e12 beside 1e12 reads "1.0000001e+12", never "1e+12"; 3e12 keeps
// its short form.
#pragma once

#include <string>

namespace codecheck {

// The fewest significant digits, 6 to 17, at which value and bound print apart; 6 where they are
// one number.
int DigitsApart(double value, double bound);

// The number as %g writes it with that many significant digits.
std::string WithDigits(double number, int digits);

}  // namespace codecheck
