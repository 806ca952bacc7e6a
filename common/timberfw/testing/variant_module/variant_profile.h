// The test variant's engine profile: woodeu's size factors and creep factors, kc's imperfection
// term and the column interaction from a relative slenderness of 0.3, axial force with bending
// about y checked for stability before bending alone and without the cross-section combination
// but with lateral buckling under compression, and steps of its own (lateral buckling here, the
// others in variant_steps.h).
#pragma once

#include "common/timberfw/engine_profile.h"

namespace timberfw_variant {

inline constexpr double kVariantSlenderness = 0.3;

const timberfw::EngineProfile& VariantEngineProfile();

// The variant's lateral-buckling step: every beam is held along its compressed edge, so kcrit is
// 1.0 and no lateral buckling is checked.
void HeldCompressedEdge(timberfw::EC5_CalcEngine& engine);

}  // namespace timberfw_variant
