// The member calculation object: the held definition, read from the bound definition object.
#include "common/timberfw/co_eu5_memb_calc.h"

#include "common/modulecore/com_guard.h"
#include "common/modulecore/data_stream_io.h"
#include "common/timberfw/member_data_stream.h"

namespace timberfw {

// The read goes into a copy that replaces the held definition only when every host call of it
// succeeded. A stream that cannot be created leaves the held record's stream part as it is.
void CoEu5MembCalc::LoadMemberDefinition()
{
    if (!definitionObject_) return;
    MEMB_Definition next = definition_;
    // A host library that cannot be loaded fails the read like any failed host call.
    if (!modulecore::GuardedCall(false, [&] { return ReadDefinition(next); })) return;
    for (double& factor : next.LengthFactor)
        if (factor < 0.0) factor = -factor * next.MemberLength;
    ApplyGroupValues(next);
    definition_ = std::move(next);
}

bool CoEu5MembCalc::ReadDefinition(MEMB_Definition& next)
{
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (stream) {
        if (FAILED(definitionObject_->Save(stream.Get()))) return false;
        if (MemberDataFromHost(stream.Get(), next) != 1) return false;
    }
    return SUCCEEDED(definitionObject_->GetMemberLength(&next.MemberLength));
}

// Until slot 21 gave group values, the definition's own initial deflections stand.
void CoEu5MembCalc::ApplyGroupValues(MEMB_Definition& next) const
{
    if (next.CodeData.CheckSwitch == 0 || !groupValuesSet_) return;
    next.CodeData.InitDeflY = groupValue1_;
    next.CodeData.InitDeflZ = groupValue2_;
}

}  // namespace timberfw
