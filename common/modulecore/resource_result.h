// Return codes of the resource operations, module-wide: 0 done, 1 load failed, 2 resource not
// found, 3 no language library held.
#pragma once

#include "platform/resources/resources.h"

namespace modulecore {

using DialogTemplate = platform::resources::DialogTemplate;

enum ResourceResult { kResourceDone = 0, kLoadFailed = 1, kResourceMissing = 2, kNotLoaded = 3 };

}  // namespace modulecore
