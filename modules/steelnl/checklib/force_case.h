// The force case of a member, from its force activity: which stability checks belong to it.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_member.h"

namespace nenlib {

enum ForceCase : int16_t {
    kCaseOther = 0,                // no forces, tension without bending about y, bending about z only
    kCaseCompression = 1,          // compression without bending
    kCaseBendingY = 2,             // bending about y only
    kCaseCompressionBending = 3,   // compression with bending about y or z
    kCaseTensionBending = 4,       // tension with bending about y
    kCaseBiaxialBending = 5,       // bending about y and z, no axial force
};

int16_t ForceCaseCode(const NLIB_ForceActivity& activity);

}  // namespace nenlib
