// The member results object: the record in and out of a host data stream, the definition and the
// host's data objects.
#include "common/timberfw/co_eu5_memb_res.h"

#include "common/modulecore/com_guard.h"
#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/kept_read.h"
#include "common/modulecore/out_value.h"
#include "common/timberfw/definition_object_read.h"
#include "common/timberfw/ec5_calc_record_stream.h"

namespace timberfw {
namespace {

using modulecore::Give;

// A data object into the host data, which holds a reference on it; null binds nothing.
template <class I>
HRESULT BoundGiven(EC5_HostData& data, void (EC5_HostData::*bind)(I*), I* object)
{
    if (!object) return E_FAIL;
    (data.*bind)(object);
    return S_OK;
}

}  // namespace

HRESULT CoEu5MembRes::Save(HostDataStream* stream)
{
    return modulecore::Guarded([&] { return stream && WriteResultsRecord(record_, stream) == 1 ? S_OK : E_FAIL; });
}

HRESULT CoEu5MembRes::Load(HostDataStream* stream)
{
    return modulecore::Guarded([&] {
        if (!stream) return E_FAIL;
        const int read = modulecore::ReadKept(record_, [stream](EC5_CalcRecord& next) {
            return ReadResultsRecord(stream, next);
        });
        if (read != 1) return E_FAIL;
        // The cases behind the causes were another record's.
        causeCases_ = {};
        return S_OK;
    });
}

// Unlike the calculation object's copy, this one takes no group values. The definition is kept
// only when the whole read succeeded, and the object held before stays on a failure.
HRESULT CoEu5MembRes::SetDefinition(IQDsnMembDef* definition)
{
    return modulecore::Guarded([&] {
        if (!definition) return E_FAIL;
        platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
        if (!stream) return E_FAIL;
        MEMB_Definition next = definition_;
        if (!ReadDefinitionObject(*definition, stream.Get(), next)) return E_FAIL;
        AbsoluteLengthFactors(next);
        definition_ = std::move(next);
        definitionObject_ = platform::ComPtr<IQDsnMembDef>(definition);
        return S_OK;
    });
}

HRESULT CoEu5MembRes::BindMember(HostMemberData* member) { return BoundGiven(hostData_, &EC5_HostData::BindMember, member); }
HRESULT CoEu5MembRes::BindSection(HostSectionData* section)
{
    return BoundGiven(hostData_, &EC5_HostData::BindSection, section);
}
HRESULT CoEu5MembRes::BindForces(HostForcesData* forces) { return BoundGiven(hostData_, &EC5_HostData::BindForces, forces); }

HRESULT CoEu5MembRes::GetDefinition(IQDsnMembDef** definition) { return Give(definition, definitionObject_.Get()); }
HRESULT CoEu5MembRes::GetMember(HostMemberData** member) { return Give(member, hostData_.GetMember()); }
HRESULT CoEu5MembRes::GetSection(HostSectionData** section) { return Give(section, hostData_.GetSection()); }
HRESULT CoEu5MembRes::GetForces(HostForcesData** forces) { return Give(forces, hostData_.GetForces()); }

}  // namespace timberfw
