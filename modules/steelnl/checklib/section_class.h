// The class a section takes at a calculation point, with the reduced yield strength of class-4
// sections, and the section's most stressed point.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// The 0-based point between first and last (0-based, inclusive) on segments of section
// sectionIndex with the largest bending stress |M / Wel| about y or z (the first of equals), or,
// without bending, the largest |Fx / A|. -1 when the main axis's modulus is below 1e-8, or, with
// no bending, when the area is below 1e-10.
int16_t FindGoverningPoint(const NLIB_Context* context, const NLIB_Section* sections, int16_t sectionIndex,
                           const NLIB_Geometry* geometry, const NLIB_MemberData* member, int16_t first,
                           int16_t last);

// The class of section sectionIndex at a 1-based point (0: the section's governing point), at
// least the section's MinClass, in *sectionClass. A class-4 point gets the largest trial yield
// strength below its fy at which the section is no longer class 4 as FyReduced, and its shear
// yield strength as ShearYield; its Fy is left as it was.
void DetermineSectionClass(const NLIB_Context* context, const int16_t header[kHeaderCount],
                           const NLIB_Section* sections, const NLIB_Section* initialSections,
                           const NLIB_Material* materials, int16_t sectionIndex, int16_t materialIndex,
                           NLIB_Geometry* geometry, const NLIB_MemberData* member, int16_t point,
                           int16_t* sectionClass);

}  // namespace nenlib
