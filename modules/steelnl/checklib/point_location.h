// Which segment, section and material a calculation point belongs to.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_geometry.h"

namespace nenlib {

// 0-based section, material and point indexes of a 1-based point. Point 0 stands for the member:
// its first segment (force mode 64) or the first segment with a section, its end section and
// material, and the point of the highest class among the points on segments of that section
// (the first on ties; 0 when every class is 0). An index that cannot be found is -1; any output
// may be null.
void LocatePointSegment(const NLIB_Geometry* geometry, int16_t point, int16_t* sectionIndex,
                        int16_t* materialIndex, int16_t* pointIndex);

}  // namespace nenlib
