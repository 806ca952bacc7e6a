// The code object of a module (IQDsnClient), the first object the host creates, as every
// framework answers it: the host client goes to the module-wide holder, the code service is a
// new object of the module's own class, the units are those every code module reports (kind 1
// "cm" with the factor 10000), the special flag is the module's (0 unless the framework says)
// and the module kind names the framework.
// The object keeps no state of its own. Framework says where the module keeps its client:
//     struct Framework {
//         static constexpr LONG kModuleKind = ...;   // 1 framework A, 2 framework B
//         static ModuleServer& Server();
//         static int BindHost(HostClientSite* host); // 1 bound, 0 not
//         static LONG SpecialFlag();                 // optional: the module's flag
//     };
#pragma once

#include "common/modulecore/code_object_slots.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "platform/com/comobject.h"

namespace modulecore {

template <class Framework>
class CodeObject : public platform::ComClass<IQDsnClient> {
public:
    HRESULT SetHost(HostClientSite* host) override
    {
        if (!host) return E_POINTER;
        return Guarded([&] { return Framework::BindHost(host) ? S_OK : E_FAIL; });
    }
    // A failure while the module has no code service: the class factory's E_NOTIMPL when its
    // class is registered but not creatable yet.
    HRESULT CreateCodeService(IQDsnCodeService** service) override
    {
        return modulecore::CreateCodeService(Framework::Server(), service);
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
};

}  // namespace modulecore
