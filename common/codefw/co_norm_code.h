// The code object: the first object the host creates. It keeps the host client, creates the
// code service and reports the module's units and kind. Framework A's answers: module kind 1,
// special flag 0, and the units of the module's unit table (kind 1 "cm" with the factor 10000).
#pragma once

#include "hostapi/iqdsn_client.h"
#include "platform/com/comobject.h"

namespace codefw {

class CoNormCode : public platform::ComClass<IQDsnClient> {
public:
    HRESULT SetHost(HostClientSite* host) override;
    HRESULT CreateCodeService(IQDsnCodeService** service) override;
    HRESULT GetUnitName(LONG kind, BSTR* name) override;
    HRESULT GetUnitFactor(LONG kind, double* factor) override;
    HRESULT GetModuleKind(LONG* kind) override;
    HRESULT GetSpecialFlag(LONG* flag) override;
};

}  // namespace codefw
