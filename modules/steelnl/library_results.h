// The check library's results back into the calculation object's record, in the host's units.
#pragma once

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"
#include "platform/com/types.h"

class NEN_Data;

// Forces ÷ 1000, moments ÷ 10⁶, lengths ÷ 1000; the first 75 check lines, the calculation
// point's lines as point 3. Host shapes 1, 3 and 4 report the moment resistances as fy × Wpl.
void CopyLibraryResults(const nenlib::NLIB_Context* context, const nenlib::NLIB_Model& model, SHORT shapeCode,
                        NEN_Data& data);
