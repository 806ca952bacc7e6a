// The detailed-checks dialog as the results holder runs it.
#pragma once

#include "platform/com/types.h"

struct IQDsnMembRes;

namespace timberfw {

class EC5_Results;

// One modal run of DRW_Main over the holder's input and checks, owned by the window parent (0:
// none); owner is the results object handed to the host after each calculation.
void RunDetailChecksDialog(EC5_Results& holder, IQDsnMembRes* owner, LONG parent);

}  // namespace timberfw
