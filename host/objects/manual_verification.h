// The host's manual verification: the member definitions it offers (id, the number the user
// sees, name and data), the id of the current one, the verification's own definition, and its
// forces and calculation configuration. It creates its own forces and configuration objects.
//
// Out objects carry a new reference; an object the host has none of (set to null) is answered
// S_OK with a null pointer. A position or id that is not offered answers E_INVALIDARG, a null
// out pointer E_POINTER, reserved slots E_NOTIMPL. Interface arguments are not logged.
#pragma once

#include <string>
#include <vector>

#include "host/objects/calc_config.h"
#include "host/objects/call_log.h"
#include "host/objects/manual_forces.h"
#include "hostapi/host_manual_verification.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace host {

class ManualVerification : public platform::ComClass<HostManualVerification> {
public:
    using Interface = HostManualVerification;
    enum Slot : int {
        SlotPutCurrentDefinition = 7,
        SlotGetCurrentDefinition,
        SlotReserved9,
        SlotGetDefinitionData,
        SlotReserved11,
        SlotGetForces,
        SlotReserved13,
        SlotGetCalcConfig,
        SlotGetDefinitionCount,
        SlotGetDefinitionId,
        SlotGetDefinitionNumber,
        SlotGetDefinitionName,
        SlotGetDefinition,
    };

    struct Offered {
        LONG id = 0;
        LONG number = 0;
        std::string name;
        platform::ComPtr<IQDsnMembDefData> data;
    };

    // Makes its forces and configuration; E_OUTOFMEMORY when they cannot be made.
    HRESULT FinalConstruct();

    CallLog& Log() { return log_; }

    // The host's data; not calls of the module, so not logged.
    std::vector<Offered>& Definitions() { return offered_; }
    LONG& Current() { return current_; }
    void SetDefinitionData(platform::ComPtr<IQDsnMembDefData> data) { definitionData_ = std::move(data); }
    void SetForces(platform::ComPtr<ManualForces> forces) { forces_ = std::move(forces); }
    void SetCalcConfig(platform::ComPtr<CalcConfig> config) { config_ = std::move(config); }
    ManualForces* Forces() const { return forces_.Get(); }
    CalcConfig* Config() const { return config_.Get(); }

    HRESULT PutCurrentDefinition(LONG id) override;
    HRESULT GetCurrentDefinition(LONG* id) override;
    HRESULT Reserved9() override;
    HRESULT GetDefinitionData(IQDsnMembDefData** data) override;
    HRESULT Reserved11() override;
    HRESULT GetForces(HostManualForces** forces) override;
    HRESULT Reserved13() override;
    HRESULT GetCalcConfig(HostCalcConfig** config) override;
    HRESULT GetDefinitionCount(LONG* count) override;
    HRESULT GetDefinitionId(LONG index, LONG* id) override;
    HRESULT GetDefinitionNumber(LONG id, LONG* number) override;
    HRESULT GetDefinitionName(LONG id, BSTR* name) override;
    HRESULT GetDefinition(LONG id, IQDsnMembDefData** data) override;

private:
    // The offered definition of that id, or null.
    const Offered* Find(LONG id) const;
    HRESULT Reserved(int slot);

    std::vector<Offered> offered_;
    LONG current_ = 0;
    platform::ComPtr<IQDsnMembDefData> definitionData_;
    platform::ComPtr<ManualForces> forces_;
    platform::ComPtr<CalcConfig> config_;
    CallLog log_;
};

}  // namespace host
