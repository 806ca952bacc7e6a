// Normal stresses at a calculation point and the buckling values of the member's section.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

struct NLIB_PointStresses {
    float N;
    float My1, My2;  // at the first and second fibre about y
    float Mz1, Mz2;
    float Corner[4];  // min My + min Mz, min My + max Mz, max My + min Mz, max My + max Mz, each + N
};

// Stresses at a 1-based point (0: the member's point of highest class), N/mm²: a part whose
// area or moduli are not above 0 is 0. All zero when the point has no section or forces.
void ComputePointStresses(const NLIB_Context* context, const NLIB_Section* sections, const NLIB_Material* materials,
                          const NLIB_Geometry* geometry, const NLIB_MemberData* member, int16_t point,
                          NLIB_PointStresses* stresses);

// Second moment, radius of gyration and buckling length of axis 1 (y) or 2 (z) on the section at
// point 0. Angles (types 6, 7) take the crossed values and the larger of the two lengths.
void BucklingSectionValues(const NLIB_Context* context, const NLIB_Section* sections, const NLIB_Geometry* geometry,
                           const NLIB_MemberData* member, int16_t axis, float* secondMoment, float* radius,
                           float* length);

}  // namespace nenlib
