#include "host/objects/member_data.h"

#include "host/objects/application.h"
#include "host/objects/host_object.h"
#include "host/objects/serve_value.h"

namespace host {

template <class T>
HRESULT MemberData::Coded(int slot, const std::map<LONG, T> MaterialValues::*values, LONG code, T* value)
{
    return log_.Serve(slot, [&] {
        if (!value) return E_POINTER;
        if (!model_) return E_FAIL;
        if (code < 1) return E_INVALIDARG;
        const std::map<LONG, T>& given = model_->material.*values;
        auto found = given.find(code);
        *value = found == given.end() ? T{} : found->second;
        return S_OK;
    }, code);
}

HRESULT MemberData::Reserved(int slot)
{
    return log_.Serve(slot, [] { return E_NOTIMPL; });
}

HRESULT MemberData::GetMaterialName(BSTR* name)
{
    return ServePickedText(log_, SlotGetMaterialName, name, model_.get(), E_FAIL,
                           [](const MemberModel& model) { return model.material.name; });
}

HRESULT MemberData::GetMaterialReal(LONG code, double* value)
{
    return Coded(SlotGetMaterialReal, &MaterialValues::reals, code, value);
}

HRESULT MemberData::GetMaterialInt(LONG code, LONG* value)
{
    return Coded(SlotGetMaterialInt, &MaterialValues::integers, code, value);
}

void MemberData::SetTools(HostBucklingData* data, HostAdjoinModel* model)
{
    toolsSet_ = true;
    bucklingData_ = platform::ComPtr<HostBucklingData>(data);
    adjoinModel_ = platform::ComPtr<HostAdjoinModel>(model);
}

template <class Tool>
HRESULT MemberData::GiveTool(const platform::ComPtr<Tool>& held, Tool** tool) const
{
    if (!tool) return E_POINTER;
    *tool = nullptr;
    if (!toolsSet_) return E_NOTIMPL;
    return held ? held.CopyTo(tool) : E_FAIL;
}

HRESULT MemberData::GetBucklingData(HostBucklingData** data) { return GiveTool(bucklingData_, data); }
HRESULT MemberData::GetAdjoinModel(HostAdjoinModel** model) { return GiveTool(adjoinModel_, model); }

HRESULT MemberData::GetApplication(HostApplication** application)
{
    if (!application) return E_POINTER;
    *application = nullptr;
    if (!application_) return E_NOTIMPL;
    platform::ComPtr<Application> made = CreateHostObject<Application>();
    if (!made) return E_OUTOFMEMORY;
    made->SetState(application_);
    application_->CountMade(ApplicationState::kApplication);
    *application = made.Detach();
    return S_OK;
}

HRESULT MemberData::Reserved7() { return Reserved(SlotReserved7); }
HRESULT MemberData::Reserved8() { return Reserved(SlotReserved8); }
HRESULT MemberData::Reserved10() { return Reserved(SlotReserved10); }
HRESULT MemberData::Reserved11() { return Reserved(SlotReserved11); }
HRESULT MemberData::Reserved12() { return Reserved(SlotReserved12); }
HRESULT MemberData::Reserved14() { return Reserved(SlotReserved14); }

}  // namespace host
