// The openings' positions and sizes as the user edits them: numbers separated by blanks.
#pragma once

#include <string>
#include <vector>

namespace moduleui {

// The tokens of a list text: only the blank separates them.
std::vector<std::string> SplitListText(const std::string& text);
// A number as a plain value field shows it.
std::string FormatPlainNumber(double value);
// The leading number of a token ("." is the decimal point); 0 when it starts with none.
double ReadPlainNumber(const std::string& token);
// Whether a token starts with a number ("." the decimal point).
bool StartsWithNumber(const std::string& token);

}  // namespace moduleui
