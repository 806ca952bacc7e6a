#include "common/timberfw/definition_object_read.h"

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/member_data_stream.h"

namespace timberfw {

bool ReadDefinitionObject(IQDsnMembDef& object, HostDataStream* stream, MEMB_Definition& next)
{
    if (stream) {
        if (FAILED(object.Save(stream))) return false;
        if (MemberDataFromHost(stream, next) != 1) return false;
    }
    return SUCCEEDED(object.GetMemberLength(&next.MemberLength));
}

// A factor relative to a member length at or below the zero tolerance stays negative: the check
// then finds no length it could use and makes the point not checkable.
void AbsoluteLengthFactors(MEMB_Definition& definition)
{
    if (!(definition.MemberLength > timbercommon::kZeroTolerance)) return;
    for (double& factor : definition.LengthFactor)
        if (factor < 0.0) factor = -factor * definition.MemberLength;
}

}  // namespace timberfw
