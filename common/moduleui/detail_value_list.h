// The openings' positions and sizes as an edit shows them: numbers separated by blanks.
#pragma once

#include <string>

namespace moduleui {

// A number as a plain value field shows it.
std::string FormatPlainNumber(double value);

}  // namespace moduleui
