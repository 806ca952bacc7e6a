/*
 * Picks the force case by fixed precedence, Compression2 first, then Tension, then pure bending,
 * so the order of the tests matters.
 */
#include "modules/steelnl/checklib/force_case.h"

namespace nenlib {

int16_t ForceCaseCode(const NLIB_ForceActivity& a)
{
    if (a.Compression2) return a.BendingY || a.BendingZ ? kCaseCompressionBending : kCaseCompression;
    if (a.Tension) return a.BendingY ? kCaseTensionBending : kCaseOther;
    if (!a.BendingY) return kCaseOther;
    return a.BendingZ ? kCaseBiaxialBending : kCaseBendingY;
}

}  // namespace nenlib
