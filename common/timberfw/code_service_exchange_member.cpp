// A member definition between a definition object and a record, through a host data stream
// made for the one exchange.
#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/kept_read.h"
#include "common/timberfw/code_service_exchange.h"
#include "common/timberfw/member_data_stream.h"
#include "common/timberfw/member_kind_map.h"

namespace timberfw {
namespace {

int ReadInto(IQDsnMembDef* definition, MEMB_Definition& record)
{
    const platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return 0;
    if (FAILED(definition->Save(stream.Get())) || !MemberDataFromHost(stream.Get(), record)) return 0;
    LONG tag = 0;
    if (SUCCEEDED(definition->GetTag(&tag))) record.MemberKind = static_cast<SHORT>(MapMemberKind(tag));
    // An object that knows no length leaves the record's.
    definition->GetMemberLength(&record.MemberLength);
    return 1;
}

// What an object held before a write: its stream, tag and length, to put back on a failure.
class HeldDefinition {
public:
    explicit HeldDefinition(IQDsnMembDef* definition) : definition_(definition)
    {
        stream_ = modulecore::CreateDataStream();
        saved_ = stream_ && SUCCEEDED(definition->Save(stream_.Get())) && SUCCEEDED(definition->GetTag(&tag_)) &&
                 SUCCEEDED(definition->GetMemberLength(&length_));
    }
    bool Saved() const { return saved_; }
    void PutBack() const
    {
        definition_->Load(stream_.Get());
        definition_->PutTag(tag_);
        definition_->PutMemberLength(length_);
    }

private:
    IQDsnMembDef* definition_;
    platform::ComPtr<HostDataStream> stream_;
    bool saved_ = false;
    LONG tag_ = 0;
    double length_ = 0.0;
};

bool WriteInto(const MEMB_Definition& record, IQDsnMembDef* definition)
{
    const platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    return stream && MemberDataToHost(record, stream.Get()) && SUCCEEDED(definition->Load(stream.Get())) &&
           SUCCEEDED(definition->PutTag(MapMemberKind(record.MemberKind))) &&
           SUCCEEDED(definition->PutMemberLength(record.MemberLength));
}

}  // namespace

int CodeService_ReadMember(IQDsnMembDef* definition, MEMB_Definition& record)
{
    if (!definition) return 0;
    return modulecore::ReadKept(record, [definition](MEMB_Definition& read) { return ReadInto(definition, read); });
}

int CodeService_WriteMember(const MEMB_Definition& record, IQDsnMembDef* definition)
{
    if (!definition) return 0;
    const HeldDefinition before(definition);
    if (!before.Saved()) return 0;
    if (WriteInto(record, definition)) return 1;
    before.PutBack();
    return 0;
}

}  // namespace timberfw
