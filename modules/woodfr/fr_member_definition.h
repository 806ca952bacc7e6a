// woodfr's member definition: the framework's record, its member-data stream item for item and
// its defaults by member type (common/timberfw/member_data_stream.h, member_defaults.h), which
// are woodfr's; the code id it writes into a record before the host receives it.
#pragma once

#include "platform/com/types.h"

namespace woodfr {

inline constexpr SHORT kFrCodeId = 468;

}  // namespace woodfr
