// The host's unit service over the unit tables; system 1 (SI) until Init chooses another.
// Format writes the number alone; the module asks for the unit name separately. The unit mode
// (slot 8) is 1, the host's units, until the host sets it to 0, the module's own units.
#pragma once

#include "host/objects/call_log.h"
#include "host/objects/unit_tables.h"
#include "hostapi/host_unit_service.h"
#include "platform/com/comobject.h"

namespace host {

class UnitService : public platform::ComClass<HostUnitService> {
public:
    using Interface = HostUnitService;
    enum Slot : int {
        SlotInit = 7,
        SlotGetUnitMode,
        SlotGetFactor,
        SlotGetName,
        SlotFormat,
    };

    CallLog& Log() { return log_; }
    LONG UnitSystem() const { return system_; }
    // Significant digits of the texts Format writes, as the user's display setting; 0 writes
    // every digit, so that the text reads back to the very value.
    void SetDisplayDigits(int digits) { displayDigits_ = digits; }
    // What slot 8 answers; not a call of the module, so not logged.
    void SetUnitMode(LONG mode) { unitMode_ = mode; }

    HRESULT Init(LONG unitSystem) override;
    HRESULT GetUnitMode(LONG* mode) override;
    HRESULT GetFactor(LONG unitCode, double* factor) override;
    HRESULT GetName(LONG unitCode, BSTR* name) override;
    HRESULT Format(LONG unitCode, double value, BSTR* text) override;

private:
    const DisplayUnit* Unit(LONG unitCode) const;

    LONG system_ = UNIT_SYSTEM_SI;
    const UnitSystemTable* table_ = FindUnitSystem(UNIT_SYSTEM_SI);
    int displayDigits_ = 6;
    LONG unitMode_ = 1;
    CallLog log_;
};

}  // namespace host
