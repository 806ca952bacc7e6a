// An adjoin service of some other implementation, for the checks that only the framework's own
// service of the same module is ever used.
#pragma once

#include "hostapi/host_buckling_data.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace adjointest {

// An adjoin service that is not the framework's: it answers every slot but is no one's own.
class ForeignService : public platform::ComClass<IQDsnAdjoinService> {
public:
    using Interface = IQDsnAdjoinService;

    platform::ComPtr<HostBucklingData> data;

    HRESULT GetAxis(LONG*) override { return E_NOTIMPL; }
    HRESULT GetDiagramKind(LONG*) override { return E_NOTIMPL; }
    HRESULT GetBucklingData(HostBucklingData** out) override { return data ? data.CopyTo(out) : E_FAIL; }
    HRESULT Show(LONG) override { return E_NOTIMPL; }
    HRESULT PutValue1(double) override { return E_NOTIMPL; }
    HRESULT PutValue2(double) override { return E_NOTIMPL; }
    HRESULT PutValue3(double) override { return E_NOTIMPL; }
    HRESULT GetCanCompute(LONG*, LONG*, LONG*) override { return E_NOTIMPL; }
    HRESULT GetLengthFactor(double*) override { return E_NOTIMPL; }
};

}  // namespace adjointest
