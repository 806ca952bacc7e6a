#include "common/codefw/not_checkable.h"

#include "common/codefw/int_com_err.h"
#include "common/codefw/int_value_table.h"

namespace codefw {

LONG ReasonOfAccessError(int kind, int id)
{
    switch (kind) {
    case kErrForces:
        // Ids from 56 are the host's segment of the point: its lengths and factors.
        return id >= static_cast<int>(kFirstSegmentValueId) && id < static_cast<int>(kValueIdCount)
                   ? kReasonUnreadSegment
                   : kReasonUnreadForces;
    case kErrSection: return kReasonUnreadSection;
    case kErrMember: return kReasonUnreadMember;
    case kErrCase: return kReasonUnreadCase;
    case kErrDefinition: return kReasonUnreadDefinition;
    case kErrRelativeLength: return kReasonRelativeLength;
    default: return kReasonUnreadHostData;
    }
}

}  // namespace codefw
