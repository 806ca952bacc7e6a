// The factor eta of two-part built-up columns about z: by the kind of connection between the
// parts, the fastener, and the load duration.
#pragma once

#include "platform/com/types.h"

namespace timbercommon {

enum BuiltUpConnection : int { kConnectionPacks = 0, kConnectionGussets = 1 };
enum BuiltUpFastener : int { kFastenerGlued = 0, kFastenerNailed = 1, kFastenerBolted = 2 };

// Load-duration data 0 to 2 read the permanent/long-term column, 3 and above the
// medium/short-term column; any value outside 0 to 5 reads its nearest class.
double BuiltUpEta(BuiltUpConnection connection, BuiltUpFastener fastener, LONG loadDuration);

}  // namespace timbercommon
