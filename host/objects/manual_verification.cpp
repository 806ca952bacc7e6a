#include "host/objects/manual_verification.h"

#include <algorithm>

#include "host/objects/host_object.h"
#include "host/objects/one_based.h"
#include "host/objects/serve_value.h"

namespace host {
namespace {

// Hands out a new reference of the object as the interface I, null included.
template <class I, class T>
HRESULT HandOut(const platform::ComPtr<T>& object, I** out)
{
    if (!out) return E_POINTER;
    *out = object.Get();
    if (*out) (*out)->AddRef();
    return S_OK;
}

}  // namespace

HRESULT ManualVerification::FinalConstruct()
{
    forces_ = CreateHostObject<ManualForces>();
    config_ = CreateHostObject<CalcConfig>();
    return forces_ && config_ ? S_OK : E_OUTOFMEMORY;
}

const ManualVerification::Offered* ManualVerification::Find(LONG id) const
{
    const auto found = std::find_if(offered_.begin(), offered_.end(), [id](const Offered& o) { return o.id == id; });
    return found == offered_.end() ? nullptr : &*found;
}

HRESULT ManualVerification::Reserved(int slot)
{
    return log_.Serve(slot, [] { return E_NOTIMPL; });
}

HRESULT ManualVerification::PutCurrentDefinition(LONG id)
{
    return log_.Serve(SlotPutCurrentDefinition, [&] {
        current_ = id;
        return S_OK;
    }, id);
}

HRESULT ManualVerification::GetCurrentDefinition(LONG* id)
{
    return ServeValue(log_, SlotGetCurrentDefinition, id, current_);
}

HRESULT ManualVerification::Reserved9() { return Reserved(SlotReserved9); }
HRESULT ManualVerification::Reserved11() { return Reserved(SlotReserved11); }
HRESULT ManualVerification::Reserved13() { return Reserved(SlotReserved13); }

HRESULT ManualVerification::GetDefinitionData(IQDsnMembDefData** data)
{
    return log_.Serve(SlotGetDefinitionData, [&] { return HandOut(definitionData_, data); });
}

HRESULT ManualVerification::GetForces(HostManualForces** forces)
{
    return log_.Serve(SlotGetForces, [&] { return HandOut<HostManualForces>(forces_, forces); });
}

HRESULT ManualVerification::GetCalcConfig(HostCalcConfig** config)
{
    return log_.Serve(SlotGetCalcConfig, [&] { return HandOut<HostCalcConfig>(config_, config); });
}

HRESULT ManualVerification::GetDefinitionCount(LONG* count)
{
    return ServeValue(log_, SlotGetDefinitionCount, count, static_cast<LONG>(offered_.size()));
}

HRESULT ManualVerification::GetDefinitionId(LONG index, LONG* id)
{
    return ServeFound(log_, SlotGetDefinitionId, id, OneBased(offered_, index), [](const Offered& o) { return o.id; },
                      index);
}

HRESULT ManualVerification::GetDefinitionNumber(LONG id, LONG* number)
{
    return ServeFound(log_, SlotGetDefinitionNumber, number, Find(id), [](const Offered& o) { return o.number; }, id);
}

HRESULT ManualVerification::GetDefinitionName(LONG id, BSTR* name)
{
    return ServeFoundText(log_, SlotGetDefinitionName, name, Find(id), [](const Offered& o) { return o.name; }, id);
}

HRESULT ManualVerification::GetDefinition(LONG id, IQDsnMembDefData** data)
{
    return log_.Serve(SlotGetDefinition, [&] {
        if (!data) return E_POINTER;
        const Offered* found = Find(id);
        if (!found) return E_INVALIDARG;
        return HandOut(found->data, data);
    }, id);
}

}  // namespace host
