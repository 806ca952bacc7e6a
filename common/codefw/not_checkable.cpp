/*
 * Translates the kind of a failed data access into a reason code; segmentValue matters only for
 * forces, and a kind not listed gives the general kReasonUnreadHostData.
 */
#include "common/codefw/not_checkable.h"

#include "common/codefw/int_com_err.h"

namespace codefw {

LONG ReasonOfAccessError(int kind, bool segmentValue)
{
    switch (kind) {
    case kErrForces: return segmentValue ? kReasonUnreadSegment : kReasonUnreadForces;
    case kErrSection: return kReasonUnreadSection;
    case kErrMember: return kReasonUnreadMember;
    case kErrCase: return kReasonUnreadCase;
    case kErrDefinition: return kReasonUnreadDefinition;
    case kErrRelativeLength: return kReasonRelativeLength;
    default: return kReasonUnreadHostData;
    }
}

}  // namespace codefw
