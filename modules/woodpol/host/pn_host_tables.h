// woodpol's host tables for the framework's host data access: its value vocabulary with the
// section-property and material-item maps.
#pragma once

#include "common/codefw/int_value_table.h"

namespace woodpol {

// Value ids 0..38, each one query of the host's forces data (pn_host_values.cpp); a failed call
// counts as 0, and as 1.0 for the segment lengths and factors 29 to 36.
inline constexpr int kValueIdCount = 39;
extern const codefw::ValueQuery kValueQueries[kValueIdCount];
// The value table, section properties 2..27 (any other id has none) and material items 1..14.
extern const codefw::HostValueTables kHostValues;

}  // namespace woodpol
