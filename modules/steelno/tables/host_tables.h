// The host tables steelno hands the framework: its value vocabulary with the section-property and
// material-item maps, and its message lists.
#pragma once

#include "common/codefw/int_value_table.h"
#include "common/codefw/message_list_table.h"

namespace steelno {

// Value ids 0..36, each one query of the host's forces data; a failed call counts as 0, and as
// 1.0 for the length factors 33 to 36.
inline constexpr int kValueIdCount = 37;
extern const codefw::ValueQuery kValueQueries[kValueIdCount];
// The value table, section properties 2..27 (any other id has none) and material items 1
// (modulus), 2 (yield strength), 3 (ultimate strength) and 4.
extern const codefw::HostValueTables kHostValues;

// Three lists by flag bit: class 4 without effective properties, no lateral-torsional buckling
// check, unsupported section shape; counted over the lists that hold a member.
extern const codefw::MessageListTable kMessageLists;

}  // namespace steelno
