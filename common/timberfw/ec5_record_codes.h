// The results record's spare value carries two small codes through the record's stream: why a
// stopped run stopped (its low byte, ec5_stop_reasons.h) and the states of the deflection checks
// (the bits above it, ec5_deflection_states.h). Each writer keeps the other's part. A value that
// is no whole number of such bits (a record of another writer) reads as no codes.
#pragma once

#include <optional>

#include "common/timberfw/ec5_calc_record.h"

namespace timberfw {

// The stop reason's bits; the deflection states start above them.
inline constexpr unsigned kStopCodeBits = 8;

// The whole code a record holds; nothing when its value is no whole number of 32 bits.
std::optional<unsigned> RecordCodes(const EC5_CalcRecord& record);

// The stop reason's code; 0 (none) for a record that holds no codes.
unsigned StopCode(const EC5_CalcRecord& record);
void SetStopCode(EC5_CalcRecord& record, unsigned code);

// The deflection states' bits; nothing for a record that holds no codes.
std::optional<unsigned> DeflectionCode(const EC5_CalcRecord& record);
void SetDeflectionCode(EC5_CalcRecord& record, unsigned bits);

}  // namespace timberfw
