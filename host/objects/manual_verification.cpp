#include "host/objects/manual_verification.h"

#include <algorithm>

#include "host/objects/host_object.h"
#include "platform/com/bstr.h"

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
    return log_.Serve(SlotGetCurrentDefinition, [&] {
        if (!id) return E_POINTER;
        *id = current_;
        return S_OK;
    });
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
    return log_.Serve(SlotGetDefinitionCount, [&] {
        if (!count) return E_POINTER;
        *count = static_cast<LONG>(offered_.size());
        return S_OK;
    });
}

HRESULT ManualVerification::GetDefinitionId(LONG index, LONG* id)
{
    return log_.Serve(SlotGetDefinitionId, [&] {
        if (!id) return E_POINTER;
        if (index < 1 || static_cast<std::size_t>(index) > offered_.size()) return E_INVALIDARG;
        *id = offered_[static_cast<std::size_t>(index - 1)].id;
        return S_OK;
    }, index);
}

HRESULT ManualVerification::GetDefinitionNumber(LONG id, LONG* number)
{
    return log_.Serve(SlotGetDefinitionNumber, [&] {
        if (!number) return E_POINTER;
        const Offered* found = Find(id);
        if (!found) return E_INVALIDARG;
        *number = found->number;
        return S_OK;
    }, id);
}

HRESULT ManualVerification::GetDefinitionName(LONG id, BSTR* name)
{
    return log_.Serve(SlotGetDefinitionName, [&] {
        if (!name) return E_POINTER;
        const Offered* found = Find(id);
        if (!found) return E_INVALIDARG;
        *name = platform::AllocBstr(found->name);
        return S_OK;
    }, id);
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
