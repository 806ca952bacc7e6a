// The flexural-buckling values of one axis that the column and the interaction checks share.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

enum : int16_t {
    kClauseBucklingGeneral = 20052,  // NEN 6770: slenderness and principal axes
    kMessageSlendernessAbove3 = 90,
    kMessagePrincipalAxes = 59,
};

// Axis index 0 (y) or 1 (z): SlendernessYZ = l / sqrt(I / A), EulerLoad and
// RelativeSlendernessYZ from Nc, E of the member's material, I and the buckling length l.
void FlexuralBucklingValues(const NLIB_Context* context, NLIB_Model* model, int axisIndex, float Nc);

// Message 90 when either relative slenderness is above 3.0, message 59 for an angle section.
void AddSlendernessMessages(const NLIB_Context* context, NLIB_Model* model);

}  // namespace nenlib
