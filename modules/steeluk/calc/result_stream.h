// The BS results record in a host data stream: 19 longs, 146 doubles and 4 strings, each channel
// in its fixed order. 16-bit fields and the curve letters travel as sign-extended longs.
#pragma once

#include <cstddef>

#include "hostapi/host_data_stream.h"
#include "modules/steeluk/calc/code_result.h"

namespace steeluk {

inline constexpr std::size_t kResultLongCount = 19;
inline constexpr std::size_t kResultDoubleCount = 146;
inline constexpr std::size_t kResultStringCount = 4;

// Resets the stream and writes the record: 1 when every value was written, else 0 (nothing after
// the first failure).
int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream);

// Reads the record from the start of each channel: 1 when every value was read. The record is
// replaced only then; a stream that ends early, fails, or holds a long beyond the width of its
// 16- or 8-bit field answers 0 and leaves the record as it was.
int ReadResultsRecord(HostDataStream* stream, CODE_Result& record);

// True when no double of the record that holds a number is NaN or infinite.
bool ResultsFinite(const CODE_Result& record);

}  // namespace steeluk
