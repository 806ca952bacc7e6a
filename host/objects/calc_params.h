// The host's calculation parameters over a member model: its case values and the module's own
// configuration data.
//
// Without a model, or with a model that has no calculation parameters, every slot answers
// E_FAIL; a number below 1 answers E_INVALIDARG; a value the model does not give is 0. Slot 14
// passes on a failure of the stream. Null pointers answer E_POINTER, reserved slots E_NOTIMPL.
// The stream argument is not written into the call log.
#pragma once

#include <memory>

#include "host/objects/call_log.h"
#include "host/objects/member_model.h"
#include "hostapi/host_calc_params.h"
#include "platform/com/comobject.h"

namespace host {

class CalcParams : public platform::ComClass<HostCalcParams> {
public:
    using Interface = HostCalcParams;
    enum Slot : int {
        SlotReserved7 = 7,
        SlotGetCaseInt,
        SlotReserved9,
        SlotGetCaseKind,
        SlotReserved11,
        SlotGetCaseReal,
        SlotReserved13,
        SlotGetModuleData,
    };

    CallLog& Log() { return log_; }
    // The host's member; not a call of the module, so not logged.
    void SetModel(std::shared_ptr<const MemberModel> model) { model_ = std::move(model); }

    HRESULT Reserved7() override;
    HRESULT GetCaseInt(LONG number, LONG* value) override;
    HRESULT Reserved9() override;
    HRESULT GetCaseKind(LONG* kind) override;
    HRESULT Reserved11() override;
    HRESULT GetCaseReal(LONG number, double* value) override;
    HRESULT Reserved13() override;
    HRESULT GetModuleData(HostDataStream* stream) override;

private:
    // The model's parameters, or null.
    const CaseValues* Values() const;
    template <class T>
    HRESULT Numbered(int slot, const std::map<LONG, T> CaseValues::*values, LONG number, T* value);
    HRESULT Reserved(int slot);

    std::shared_ptr<const MemberModel> model_;
    CallLog log_;
};

}  // namespace host
