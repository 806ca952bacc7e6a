/*
 * Builds the line by appending, the form with a unit extending the one without.
 */
#include "common/modulecore/value_line.h"

namespace modulecore {

std::string ValueLine(std::string_view symbol, std::string_view value, std::string_view unit)
{
    std::string line = ValueLine(symbol, value);
    line += ' ';
    line += unit;
    return line;
}

std::string ValueLine(std::string_view symbol, std::string_view value)
{
    std::string line;
    // The 3 is the length of " = "; a unit appended later may still grow the string.
    line.reserve(symbol.size() + value.size() + 3);
    line += symbol;
    line += " = ";
    line += value;
    return line;
}

}  // namespace modulecore
