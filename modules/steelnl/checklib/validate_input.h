// Whether a built model can be checked at all: the first fault of its input, as an error code
// that the caller adds as a message of the same number.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

enum InputError : int16_t {
    kInputValid = 0,
    kErrLength = 21,            // Length (y) or Length2 (z) below 1 mm
    kErrBucklingLength = 22,    // buckling length of a checked axis below 9.9 mm
    kErrSectionInvalid = 24,
    kErrSectionClass = 25,      // class outside 1 to 4 in force mode 64
    kErrSectionType = 26,       // type not accepted by the checks
    kErrHeight = 27,
    kErrWidth = 28,
    kErrWebThickness = 29,
    kErrFlangeThickness = 30,
    kErrArea = 31,
    kErrSecondMomentY = 32,     // then 33, 34, 35 for the elastic moduli and the plastic modulus
    kErrMaterialE = 36,
    kErrMaterialFy = 37,
    kErrSegmentUndefined = 38,  // a segment's second leading short is -1
    kErrLtbReferenceLength = 39, // lateral-buckling reference length of a side checked for it below 9.9 mm
};

// 0, or the first error in this order: materials (37, 36), lengths and buckling lengths for y
// then z (21, 22; no 22 for an axis whose buckling is not checked), the lateral-buckling
// reference lengths of the sides with a lateral-buckling length (39), sections in segment order
// (24 to 35), segments (38).
int16_t ValidateLibraryInput(const NLIB_Context* context, const int16_t header[kHeaderCount],
                             const NLIB_Section* sections, const NLIB_Section* initialSections,
                             const NLIB_Material* materials, const NLIB_Geometry* geometry,
                             const NLIB_MemberData* member);

}  // namespace nenlib
