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
// The values of a text multiplied by scale (positions typed in the user's unit kept in m); blanks
// and tabs around the numbers are none, so an empty text is an empty list.
std::vector<double> ParseScaledList(const std::string& text, double scale);
// Whether every value of a list text, as ParseScaledList reads it, is a number that stays finite
// times scale: a token that does not start with a number is none. An empty text is an empty list.
bool IsFiniteList(const std::string& text, double scale);
// "%ld" of each value joined with ", "; after ten values " ... " ends the text.
std::string FormatIntList(const std::vector<LONG>& values);

}  // namespace modulecore
