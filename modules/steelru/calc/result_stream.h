// The SNiP results record in a host data stream: 15 longs, 139 doubles and 4 strings, each
// channel in its fixed order. 16-bit fields travel as sign-extended longs.
#pragma once

#include <cstddef>

#include "hostapi/host_data_stream.h"
#include "modules/steelru/calc/code_result.h"

namespace steelru {

inline constexpr std::size_t kResultLongCount = 15;
inline constexpr std::size_t kResultDoubleCount = 139;
inline constexpr std::size_t kResultStringCount = 4;

// Resets the stream and writes the record: 1 when every value was written, else 0 (nothing after
// the first failure).
int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream);

// Reads the record from the start of each channel: 1 when every value was read. The record is
// replaced only then; a stream that ends early, fails, or holds a long beyond 16 bits where a
// 16-bit field goes answers 0 and leaves the record as it was.
int ReadResultsRecord(HostDataStream* stream, CODE_Result& record);

}  // namespace steelru
