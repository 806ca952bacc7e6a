// The test module's code object: keeps the host client in the module, states its values in SI
// units and has no code service yet.
#pragma once

#include "hostapi/iqdsn_client.h"
#include "platform/com/comobject.h"

namespace testmodule {

class TestCode : public platform::ComClass<IQDsnClient> {
public:
    HRESULT SetHost(HostClientSite* host) override;
    // The module's class of the code-service role, created through the COM runtime; fails while
    // the module has none.
    HRESULT CreateCodeService(IQDsnCodeService** service) override;
    HRESULT GetUnitName(LONG kind, BSTR* name) override;
    HRESULT GetUnitFactor(LONG kind, double* factor) override;
    HRESULT GetModuleKind(LONG* kind) override;  // 0: a module of no framework
    HRESULT GetSpecialFlag(LONG* flag) override;
};

}  // namespace testmodule
