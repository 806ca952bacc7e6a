// Lists of numbers as one line of text, for point lists and message lists.
#pragma once

#include <string>
#include <vector>

#include "platform/com/types.h"

namespace modulecore {

// "%g" of each value, two blanks between values.
void FormatDoubleList(const std::vector<double>& values, std::string& text);
// FormatDoubleList of each value divided by divisor (positions in m shown in the user's unit).
std::string FormatScaledList(const std::vector<double>& values, double divisor);
// Blank-separated values; a comma is a decimal point. An empty text gives one 0.0, and a
// text ending in a blank gives a last 0.0.
void ParseDoubleList(const std::string& text, std::vector<double>& values);
// "%ld" of each value joined with ", "; after ten values " ... " ends the text.
std::string FormatIntList(const std::vector<LONG>& values);

}  // namespace modulecore
