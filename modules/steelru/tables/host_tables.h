// The host tables steelru hands the framework: its value vocabulary with the section-property and
// material-item maps, its calculation configuration, and its message lists.
#pragma once

#include "common/codefw/calc_config_table.h"
#include "common/codefw/int_value_table.h"
#include "common/codefw/message_list_table.h"

namespace steelru {

// Value ids 0..36, each one query of the host's forces data; a failed call counts as 0.
inline constexpr int kValueIdCount = 37;
extern const codefw::ValueQuery kValueQueries[kValueIdCount];
// The value table, section properties 2..35 (28 to 31, 34 and 35 not available, any other id its
// own host code) and material items 1 (modulus), 3 (yield) and 4 (ultimate strength).
extern const codefw::HostValueTables kHostValues;

// The configuration's own data: four longs (compression and tension limit kinds, dynamic loads,
// plastic checks allowed) and three doubles (the two user limits and gamma n); double item 1 is
// not exchanged with the host.
extern const codefw::CalcConfigTable kCalcConfig;

// Eight warning lists by flag bit; the host's index past them, at 0 or below finds list 8.
extern const codefw::MessageListTable kMessageLists;

}  // namespace steelru
