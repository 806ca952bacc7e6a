// The PN-B-03150 results record in a host data stream: 19 longs, 132 doubles and 7 strings, each
// channel in its fixed order. 16-bit fields travel as sign-extended longs, the four ints of the
// point selection as the bytes of two doubles.
#pragma once

#include <cstddef>

#include "hostapi/host_data_stream.h"
#include "modules/woodpol/calc/pn_code_result.h"

namespace woodpol {

inline constexpr std::size_t kResultLongCount = 19;
inline constexpr std::size_t kResultDoubleCount = 132;
inline constexpr std::size_t kResultStringCount = 7;

// Resets the stream and writes the record: 1 when every value was written, else 0 (nothing after
// the first failure).
int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream);

// Reads the record from the start of each channel: 1 when every value was read. The record is
// replaced only then; a stream that ends early, fails, or holds a long beyond the width of its
// 16-bit field answers 0 and leaves the record as it was.
int ReadResultsRecord(HostDataStream* stream, CODE_Result& record);

// True when no double of the record that holds a number is NaN or infinite (the selection's
// bytes are no number).
bool ResultsFinite(const CODE_Result& record);

}  // namespace woodpol
