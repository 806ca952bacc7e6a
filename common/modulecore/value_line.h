// The line of one result value in verification texts and reports: "symbol = value unit", or
// "symbol = value" for a quantity without a unit. The texts are copied, never read as formats;
// an empty unit still leaves its separating space, as the reports have always shown it.
#pragma once

#include <string>
#include <string_view>

namespace modulecore {

std::string ValueLine(std::string_view symbol, std::string_view value, std::string_view unit);
std::string ValueLine(std::string_view symbol, std::string_view value);

// The same line written into line, with each part read by cell(part, buffer) only after the part
// before it is put in, so a cell may answer a view that its next read overwrites. The unit part
// is asked only withUnit.
enum class ValuePart { Symbol, Value, Unit };
template <class Cell>
void WriteValueLine(std::string& line, bool withUnit, Cell&& cell)
{
    std::string buffer;
    line.assign(cell(ValuePart::Symbol, buffer));
    line += " = ";
    line += cell(ValuePart::Value, buffer);
    if (!withUnit) return;
    line += ' ';
    line += cell(ValuePart::Unit, buffer);
}

}  // namespace modulecore
