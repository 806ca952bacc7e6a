// The member calculation object: the held definition, read from the bound definition object.
#include "common/timberfw/co_eu5_memb_calc.h"

#include "common/modulecore/com_guard.h"
#include "common/modulecore/data_stream_io.h"
#include "common/timberfw/definition_object_read.h"

namespace timberfw {

// The read goes into a copy that replaces the held definition only when every host call of it
// succeeded. A stream that cannot be created leaves the held record's stream part as it is.
void CoEu5MembCalc::LoadMemberDefinition()
{
    if (!definitionObject_) return;
    if (UnchangedSinceRead()) {
        ApplyGroupValues(definition_);
        return;
    }
    readFrom_.reset();
    MEMB_Definition next = definition_;
    bool streamRead = false;
    // A host library that cannot be loaded fails the read like any failed host call.
    if (!modulecore::GuardedCall(false, [&] { return ReadDefinition(next, streamRead); })) return;
    AbsoluteLengthFactors(next);
    ApplyGroupValues(next);
    definition_ = std::move(next);
    if (streamRead && definitionSource_)
        readFrom_.emplace(ReadSource{definitionSource_->HeldRecord(), definitionSource_->HeldMemberLength()});
}

bool CoEu5MembCalc::ReadDefinition(MEMB_Definition& next, bool& streamRead)
{
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    streamRead = stream.Get() != nullptr;
    return ReadDefinitionObject(*definitionObject_.Get(), stream.Get(), next);
}

// The read is a function of the object's record and member length alone (the host's default
// record of a kind is kept with the host library), so equal inputs give the held definition.
bool CoEu5MembCalc::UnchangedSinceRead() const
{
    return readFrom_ && definitionSource_ && definitionSource_->HeldMemberLength() == readFrom_->memberLength &&
           definitionSource_->HeldRecord() == readFrom_->record;
}

// Until slot 21 gave group values, the definition's own initial deflections stand.
void CoEu5MembCalc::ApplyGroupValues(MEMB_Definition& next) const
{
    if (next.CodeData.CheckSwitch == 0 || !groupValuesSet_) return;
    next.CodeData.InitDeflY = groupValue1_;
    next.CodeData.InitDeflZ = groupValue2_;
}

}  // namespace timberfw
