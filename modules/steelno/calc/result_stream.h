// The NS results record in a host data stream: 16 longs, 129 doubles and 4 strings, each channel
// in its fixed order. 16-bit fields travel as sign-extended longs.
#pragma once

#include <cstddef>

#include "hostapi/host_data_stream.h"
#include "modules/steelno/calc/code_result.h"

namespace steelno {

inline constexpr std::size_t kResultLongCount = 16;
inline constexpr std::size_t kResultDoubleCount = 129;
inline constexpr std::size_t kResultStringCount = 4;

// Resets the stream and writes the record: 1 when every value was written, else 0 (nothing after
// the first failure).
int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream);

// Reads the record from the start of each channel: 1 when every value was read. The record is
// replaced only then; a stream that ends early, fails, or holds a long beyond 16 bits where a
// 16-bit field goes answers 0 and leaves the record as it was.
int ReadResultsRecord(HostDataStream* stream, CODE_Result& record);

// True when no double of the record that holds a number is NaN or infinite.
bool ResultsFinite(const CODE_Result& record);

}  // namespace steelno
