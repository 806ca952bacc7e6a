// The code object of a module (IQDsnClient), the first object the host creates, as every
// framework answers it: the host client goes to the module-wide holder, the code service is a
// new object of the module's own class, the units are those every code module reports (kind 1
// "cm" with the factor 10000), the special flag is the module's (0 unless the framework says)
// and the module kind names the framework.
// The object keeps the client it was given too, and binds it to each code service it makes
// (IHostClientBinding), which binds it to its calculations: a calculation reaches the host's
// tools through the client of its own code object, whichever client another code object handed
// the module since. Framework says where the module keeps its client:
//     struct Framework {
//         static constexpr LONG kModuleKind = ...;   // 1 framework A, 2 framework B
//         static ModuleServer& Server();
//         static int BindHost(HostClientSite* host); // 1 bound, 0 not
//         static LONG SpecialFlag();                 // optional: the module's flag
//     };
#pragma once

#include "common/modulecore/code_object_slots.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/host_client_binding.h"
#include "common/modulecore/host_client_holder.h"
#include "common/modulecore/out_value.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace modulecore {

template <class Framework>
class CodeObject : public platform::ComClass<IQDsnClient> {
public:
    HRESULT SetHost(HostClientSite* host) override
    {
        if (!host) return E_POINTER;
        return Guarded([&] {
            if (!Framework::BindHost(host)) return E_FAIL;
            own_.SetHostClient(host);
            return S_OK;
        });
    }
    // A failure while the module has no code service: the class factory's E_NOTIMPL when its
    // class is registered but not creatable yet.
    HRESULT CreateCodeService(IQDsnCodeService** service) override
    {
        if (!service) return E_POINTER;
        *service = nullptr;
        return Guarded([&] {
            platform::ComPtr<IQDsnCodeService> made;
            const HRESULT hr = modulecore::CreateCodeService(Framework::Server(), made.Out());
            if (FAILED(hr)) return hr;
            BindHostClientOf(made.Get(), own_.HostClient().Get());
            *service = made.Detach();
            return hr;
        });
    }
    HRESULT GetUnitName(LONG kind, BSTR* name) override { return GiveUnitName(CodeUnitTable(), kind, name); }
    HRESULT GetUnitFactor(LONG kind, double* factor) override { return GiveUnitFactor(CodeUnitTable(), kind, factor); }
    HRESULT GetModuleKind(LONG* kind) override { return Give(kind, LONG{Framework::kModuleKind}); }
    HRESULT GetSpecialFlag(LONG* flag) override
    {
        if constexpr (requires { Framework::SpecialFlag(); })
            return Give(flag, Framework::SpecialFlag());
        else
            return Give(flag, LONG{0});
    }

private:
    HostClientHolder own_;  // the client this object was given last
};

}  // namespace modulecore
