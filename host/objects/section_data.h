// The host's cross-section over a member model.
//
// Without a model every slot answers E_FAIL; a mode outside 1..7 or a property code below 1
// answers E_INVALIDARG; a property the model does not give is 0.0. Null out pointers answer
// E_POINTER, reserved slots E_NOTIMPL.
#pragma once

#include <memory>

#include "host/objects/call_log.h"
#include "host/objects/member_model.h"
#include "hostapi/host_section_data.h"
#include "platform/com/comobject.h"

namespace host {

class SectionData : public platform::ComClass<HostSectionData> {
public:
    using Interface = HostSectionData;
    enum Slot : int {
        SlotGetShapeIndex = 7,
        SlotReserved8,
        SlotReserved9,
        SlotReserved10,
        SlotGetSectionKind,
        SlotReserved12,
        SlotReserved13,
        SlotGetProperty,
    };

    CallLog& Log() { return log_; }
    // The host's member; not a call of the module, so not logged.
    void SetModel(std::shared_ptr<const MemberModel> model) { model_ = std::move(model); }

    HRESULT GetShapeIndex(LONG* index) override;
    HRESULT Reserved8() override;
    HRESULT Reserved9() override;
    HRESULT Reserved10() override;
    HRESULT GetSectionKind(LONG* kind) override;
    HRESULT Reserved12() override;
    HRESULT Reserved13() override;
    HRESULT GetProperty(LONG mode, LONG code, double* value) override;

private:
    template <class Pick>
    HRESULT Answer(int slot, LONG* out, const Pick& pick);
    HRESULT Reserved(int slot);

    std::shared_ptr<const MemberModel> model_;
    CallLog log_;
};

}  // namespace host
