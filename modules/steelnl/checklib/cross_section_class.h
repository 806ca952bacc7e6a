// The cross-section class (1 to 4) of a section at a calculation point, from the width-to-
// thickness ratios of its plates under the point's forces.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// 1, 2 or 3 for the first limit the ratio does not exceed, else 4.
int16_t ClassFromLimits(float ratio, float limit1, float limit2, float limit3);

// sqrt(235 / fy).
float SteelEpsilon(float fy);

// k_sigma of an outstand whose free edge is the more compressed, for the stress ratio psi.
float PlateBucklingFactor(float psi);

// The class of section sectionIndex (0-based) at a 1-based point (0: every point, classified by
// the first). Writes Alpha, Psi, KSigma and Epsilon of the points of the range. -1 when a point's
// fy is not above 1e-6 or a tube's wall thickness is not above 1e-6.
int16_t ClassifyCrossSection(const NLIB_Context* context, const int16_t header[kHeaderCount],
                             const NLIB_Section* sections, const NLIB_Section* initialSections,
                             const NLIB_Material* materials, int16_t sectionIndex, int16_t materialIndex,
                             NLIB_Geometry* geometry, const NLIB_MemberData* member, int16_t point);

}  // namespace nenlib
