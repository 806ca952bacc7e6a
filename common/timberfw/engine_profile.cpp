#include "common/timberfw/engine_profile.h"

#include "common/timberfw/timber_module.h"

namespace timberfw {

const EngineProfile* ThisEngineProfile() { return ThisModuleDefinition().engineProfile; }

}  // namespace timberfw
