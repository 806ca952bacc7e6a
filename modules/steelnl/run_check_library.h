// The bridge from the host's records into the NEN check library: builds the library's model of
// the member, runs its checks and copies the results into the calculation object's record. The
// model is made per call and its arrays are freed on every path, so two members may be checked
// on two threads.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"
#include "platform/com/types.h"

class NEN_Calc;

// 1 passes, 0 fails, -2 the input could not be built, does not fit the library's floats, is not
// steel or is invalid, or a check could not be evaluated; -3 the section type is not supported
// by the checks. The message of each of these is copied with the results.
SHORT RunCheckLibrary(NEN_Calc& calc);

// Adds the input error of the validation (or another reason not to check) as a message: -3 for
// a section type the checks do not support (with message 48 when the library has no type for
// it), else -2.
SHORT ReportLibraryInputError(const nenlib::NLIB_Context* context, nenlib::NLIB_Model& model, int16_t error);
