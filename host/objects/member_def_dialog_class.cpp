#include "host/objects/member_def_dialog_class.h"

#include <new>

#include "host/objects/host_object.h"

namespace host {

HRESULT MemberDefDialogClass::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    if (const HRESULT fault = creationFault_.load(); FAILED(fault)) return fault;
    try {
        platform::ComPtr<MemberDefDialog> made = CreateHostObject<MemberDefDialog>();
        if (!made) return E_OUTOFMEMORY;
        made->Bind(library_);
        const HRESULT hr = made->QueryInterface(iid, object);
        if (SUCCEEDED(hr)) ++created_;
        return hr;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

}  // namespace host
