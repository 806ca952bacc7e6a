// The host tables steeluk hands the framework: its value vocabulary with the section-property and
// material-item maps, and its message lists.
#pragma once

#include "common/codefw/int_value_table.h"
#include "common/codefw/message_list_table.h"

namespace steeluk {

// Value ids 0..60, each one query of the host's forces data; a failed call counts as 0, and as
// 1.0 for the effective-length factors 57 to 60.
inline constexpr int kValueIdCount = 61;
extern const codefw::ValueQuery kValueQueries[kValueIdCount];
// The value table, section properties 2..27 (any other id has none) and material items 1
// (modulus), 2 (yield strength), 3 and 4.
extern const codefw::HostValueTables kHostValues;

// Eight lists by flag bit of the results record; the host's index counts the lists that hold a
// member, and one that finds none finds no list.
extern const codefw::MessageListTable kMessageLists;

}  // namespace steeluk
