// The cross-section checks at one calculation point. Each adds its verification line, or a
// message when the section type does not support it, to the model's check-line list; the point
// is 1-based, axis and direction are 1 (y) or 2 (z).
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// Clause codes of the check lines: the standards and the checks' clauses.
enum : int16_t {
    kStandardSections = 26770,  // NEN 6770: cross-sections
    kStandardStability = 26771, // NEN 6771: stability, and class-4 cross-sections
};

void CheckAxialTension(const NLIB_Context* context, NLIB_Model* model, int16_t point);
void CheckAxialCompression(const NLIB_Context* context, NLIB_Model* model, int16_t point);
void CheckBending(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t axis);
void CheckShear(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t direction);
// Also stores the point's WarpingMoment and the member's torsion resistances. Answers whether a
// verification line was added.
bool CheckTorsion(const NLIB_Context* context, NLIB_Model* model, int16_t point);
void CheckAxialAndBending(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t axis);
void CheckBiaxialBending(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t axis);
void CheckElasticStresses(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t axis);

}  // namespace nenlib
