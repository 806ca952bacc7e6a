// A host unit service that shows member lengths (host unit code 5) in a unit of its own and
// everything else unscaled, for the dialogs whose positions follow the display length unit. A
// test registers its class in place of the host's (host::HostClasses reset first).
#pragma once

#include "hostapi/host_unit_service.h"
#include "platform/com/bstr.h"
#include "platform/com/comobject.h"
#include "platform/text/text.h"

namespace codefwtest {

struct Millimetres {
    static constexpr double kPerMetre = 1000.0;
    static constexpr const char* kName = "mm";
};
struct Centimetres {
    static constexpr double kPerMetre = 100.0;
    static constexpr const char* kName = "cm";
};

template <class Unit>
class DisplayLengthUnits : public platform::ComClass<HostUnitService> {
public:
    using Interface = HostUnitService;

    HRESULT Init(LONG) override { return S_OK; }
    HRESULT GetUnitMode(LONG*) override { return E_NOTIMPL; }
    HRESULT GetFactor(LONG unitCode, double* factor) override
    {
        *factor = unitCode == kMemberLengthCode ? Unit::kPerMetre : 1.0;
        return S_OK;
    }
    HRESULT GetName(LONG unitCode, BSTR* name) override
    {
        *name = platform::AllocBstr(unitCode == kMemberLengthCode ? Unit::kName : "");
        return S_OK;
    }
    HRESULT Format(LONG, double value, BSTR* text) override
    {
        *text = platform::AllocBstr(platform::text::Format("%g", value));
        return S_OK;
    }

private:
    static constexpr LONG kMemberLengthCode = 5;
};

}  // namespace codefwtest
