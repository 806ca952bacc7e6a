// The items of the results record in their stream order: 22 longs, 162 doubles and 4 strings.
// The writer and the reader walk this one table; 16-bit and 8-bit fields travel as longs.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <variant>

#include "modules/steeljp/calc/code_result.h"

namespace steeljp {

using ResultItem = std::variant<LONG CODE_Result::*, SHORT CODE_Result::*, std::int8_t CODE_Result::*,
                                double CODE_Result::*, double CODE_ResultText::*, std::string CODE_ResultText::*>;

std::span<const ResultItem> ResultItems();

inline constexpr std::size_t kResultLongCount = 22;
inline constexpr std::size_t kResultDoubleCount = 162;
inline constexpr std::size_t kResultStringCount = 4;

// True when every double of the plain fields is finite (the text block carries the point
// selection as raw bits and is not looked at).
bool PlainDoublesFinite(const CODE_Result& record);

}  // namespace steeljp
