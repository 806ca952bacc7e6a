// The line of one result value in verification texts and reports: "symbol = value unit", or
// "symbol = value" for a quantity without a unit. The texts are copied, never read as formats;
// an empty unit still leaves its separating space, as the reports have always shown it.
#pragma once

#include <string>
#include <string_view>

namespace modulecore {

std::string ValueLine(std::string_view symbol, std::string_view value, std::string_view unit);
std::string ValueLine(std::string_view symbol, std::string_view value);

}  // namespace modulecore
