// The Eurocode 5 module's engine profile: its size factors, slenderness thresholds, checks by
// force case, governing ratios, creep factors and material starts. Every build of the module
// (woodeu, woodfi) names it.
#pragma once

#include "common/timberfw/engine_profile.h"

namespace woodeu {

const timberfw::EngineProfile& Eu5EngineProfile();

}  // namespace woodeu
