// Which forces act on the member, so that the checks know what to verify.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/moment_threshold.h"
#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// A force component counts above these magnitudes (N, N·mm); a bending moment above
// ActiveMomentOn of its point's section.
inline constexpr float kActiveForce = 50.0f;
inline constexpr float kActiveTorsion = 5000.0f;

// Sets the activity flags over all points (point 0) or over one 1-based point, and the loaded
// flag of every point. In force mode 64 the end moments count at the end points, against the
// member's section.
void DetermineForceActivity(const NLIB_Context* context, const int16_t header[kHeaderCount],
                            const NLIB_Section* sections, const NLIB_Section* initialSections,
                            const NLIB_Material* materials, const NLIB_Geometry* geometry,
                            const NLIB_MemberData* member, int16_t point, NLIB_ForceActivity* activity);

// The smallest Fx over the loaded points, never above 0.
float LargestCompression(const NLIB_Context* context, const int16_t header[kHeaderCount],
                         const NLIB_Geometry* geometry, const NLIB_MemberData* member,
                         const NLIB_ForceActivity* activity);

}  // namespace nenlib
