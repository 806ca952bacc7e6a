// The class of every segment's section and the yield strengths in use at its points.
#pragma once

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// Per segment: the governing point's fy capped by the grade table at the section's governing
// thickness, the section's class there, and both copied to the segment's points of that section.
void ClassifySegments(const NLIB_Context* context, NLIB_Model* model);

// Sections classified plate by plate take their class point by point, after the point checks.
void ReclassifyPlateByPlatePoints(const NLIB_Context* context, NLIB_Model* model);

}  // namespace nenlib
