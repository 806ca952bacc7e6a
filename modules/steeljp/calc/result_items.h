// The items of the results record in their stream order: 22 longs, 162 doubles and 4 strings.
// The writer and the reader walk this one table (modulecore/stream_fields.h); 16-bit and 8-bit
// fields travel as longs.
#pragma once

#include <cstddef>
#include <span>

#include "common/modulecore/record_field.h"
#include "modules/steeljp/calc/code_result.h"

namespace steeljp {

using ResultItem = modulecore::RecordField<CODE_Result>;

std::span<const ResultItem> ResultItems();

inline constexpr std::size_t kResultLongCount = 22;
inline constexpr std::size_t kResultDoubleCount = 162;
inline constexpr std::size_t kResultStringCount = 4;

// True when every double of the plain fields is finite (the text block carries the point
// selection as raw bits and is not looked at).
bool PlainDoublesFinite(const CODE_Result& record);

}  // namespace steeljp
