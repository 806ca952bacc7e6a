#include "common/timberfw/code_service_exchange.h"

#include <utility>

#include "common/modulecore/data_stream_io.h"
#include "common/timberfw/member_data_stream.h"

namespace timberfw {

SHORT MemberKindOfTag(LONG tag)
{
    switch (tag) {
    case 2: return 2;
    case 3: return 4;
    case 4: return 3;
    default: return 1;
    }
}

int CodeService_ReadMember(IQDsnMembDef* definition, MEMB_Definition& record)
{
    if (definition == nullptr) return 0;
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return 0;
    MEMB_Definition read = record;
    if (FAILED(definition->Save(stream.Get())) || MemberDataFromHost(stream.Get(), read) != 1) return 0;
    LONG tag = 0;
    if (SUCCEEDED(definition->GetTag(&tag))) read.MemberKind = MemberKindOfTag(tag);
    definition->GetMemberLength(&read.MemberLength);  // a failure keeps the length read
    record = std::move(read);
    return 1;
}

}  // namespace timberfw
