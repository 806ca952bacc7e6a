// woodfr's engine profile: the French annex's size factors, the relative slenderness 0.3 from
// which kc's imperfection term and the column interaction start, its checks by force case, the
// ten ratios of its governing ratio, its creep factors and the material values a run starts from.
#pragma once

#include "common/timberfw/engine_profile.h"

namespace woodfr {

const timberfw::EngineProfile& FrEngineProfile();

}  // namespace woodfr
