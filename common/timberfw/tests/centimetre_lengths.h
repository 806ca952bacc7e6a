// The host's unit service of system 1 with lengths (host kind 5) in cm instead of m.
#pragma once

#include "host/objects/unit_service.h"
#include "platform/com/bstr.h"

namespace timberfwtest {

// Lengths in cm: 100 per m.
class CentimetreLengths : public host::UnitService {
public:
    HRESULT GetFactor(LONG code, double* factor) override
    {
        if (code != kLengthCode || !factor) return UnitService::GetFactor(code, factor);
        *factor = 100.0;
        return S_OK;
    }
    HRESULT GetName(LONG code, BSTR* name) override
    {
        if (code != kLengthCode || !name) return UnitService::GetName(code, name);
        *name = SysAllocString(u"cm");
        return S_OK;
    }

private:
    static constexpr LONG kLengthCode = 5;
};

}  // namespace timberfwtest
