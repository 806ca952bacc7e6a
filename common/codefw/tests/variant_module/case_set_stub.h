// The host's case sets as the variant's tests hand them to slot 22: an identifier, the option it
// is handed, and one value of the selected case.
#pragma once

#include <optional>

#include "hostapi/host_load_cases.h"
#include "platform/com/comobject.h"

namespace variantmodule {

class CaseSetStub : public platform::ComClass<HostLoadCases> {
public:
    using Interface = HostLoadCases;

    LONG identifier = 0;
    std::optional<LONG> option;
    // The one value it answers (slot 22's component valueComponent); none: the read fails.
    LONG valueComponent = 2;
    std::optional<double> value;

    HRESULT Reserved7() override { return E_NOTIMPL; }
    HRESULT GetIdentifier(LONG* id) override
    {
        *id = identifier;
        return S_OK;
    }
    HRESULT GetCaseSet(LONG*) override { return E_NOTIMPL; }
    HRESULT GetCaseNumber(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetSetKind(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetName(LONG, LONG, LONG, BSTR*) override { return E_NOTIMPL; }
    HRESULT GetCaseNature(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetDurationClass(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetSetSize(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetComponentCount(LONG, LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT SetPointCount(LONG) override { return E_NOTIMPL; }
    HRESULT SelectPoint(LONG) override { return E_NOTIMPL; }
    HRESULT Select(LONG) override { return E_NOTIMPL; }
    HRESULT SelectCombination(LONG) override { return E_NOTIMPL; }
    HRESULT SetOption(LONG value) override
    {
        option = value;
        return S_OK;
    }
    HRESULT GetValue(LONG component, double* out) override
    {
        if (!value || component != valueComponent) return E_FAIL;
        *out = *value;
        return S_OK;
    }
    HRESULT GetComponent(LONG, LONG*, double*) override { return E_NOTIMPL; }
    HRESULT GetCombinationKind(LONG, LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetCombinationFactor(LONG, LONG, double*) override { return E_NOTIMPL; }
};

}  // namespace variantmodule
