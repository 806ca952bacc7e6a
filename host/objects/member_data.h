// The host's member and material data over a member model.
//
// Without a model every slot answers E_FAIL; a code below 1 answers E_INVALIDARG; a value the
// model does not give is 0. Null out pointers answer E_POINTER, reserved slots E_NOTIMPL.
// The member's own adjoining-members tools (HostMemberTools) are those the host set with it,
// not logged; without SetTools both answer E_NOTIMPL, so the module asks the client. Its own
// application is a new object over the state the host set with it (SetApplication), counted
// there (HostMemberTools2); without one it answers E_NOTIMPL, so the module makes it by class.
#pragma once

#include <memory>

#include "host/objects/application_state.h"
#include "host/objects/call_log.h"
#include "host/objects/member_model.h"
#include "hostapi/host_adjoin_model.h"
#include "hostapi/host_buckling_data.h"
#include "hostapi/host_member_data.h"
#include "hostapi/refhost/member_tools.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace host {

class MemberData : public platform::ComClass<HostMemberTools2> {
public:
    using Interface = HostMemberData;
    enum Slot : int {
        SlotReserved7 = 7,
        SlotReserved8,
        SlotGetMaterialName,
        SlotReserved10,
        SlotReserved11,
        SlotReserved12,
        SlotGetMaterialReal,
        SlotReserved14,
        SlotGetMaterialInt,
    };

    CallLog& Log() { return log_; }
    // The host's member; not a call of the module, so not logged.
    void SetModel(std::shared_ptr<const MemberModel> model) { model_ = std::move(model); }
    // The member's own tools, each with a reference of its own (null: the member has none);
    // set before the member is bound.
    void SetTools(HostBucklingData* data, HostAdjoinModel* model);
    // The state of the member's own application (null: none); set before the member is bound.
    void SetApplication(std::shared_ptr<ApplicationState> state) { application_ = std::move(state); }

    HRESULT Reserved7() override;
    HRESULT Reserved8() override;
    HRESULT GetMaterialName(BSTR* name) override;
    HRESULT Reserved10() override;
    HRESULT Reserved11() override;
    HRESULT Reserved12() override;
    HRESULT GetMaterialReal(LONG code, double* value) override;
    HRESULT Reserved14() override;
    HRESULT GetMaterialInt(LONG code, LONG* value) override;

    HRESULT GetBucklingData(HostBucklingData** data) override;
    HRESULT GetAdjoinModel(HostAdjoinModel** model) override;
    HRESULT GetApplication(HostApplication** application) override;

private:
    template <class T>
    HRESULT Coded(int slot, const std::map<LONG, T> MaterialValues::*values, LONG code, T* value);
    HRESULT Reserved(int slot);

    template <class Tool>
    HRESULT GiveTool(const platform::ComPtr<Tool>& held, Tool** tool) const;

    std::shared_ptr<const MemberModel> model_;
    bool toolsSet_ = false;
    platform::ComPtr<HostBucklingData> bucklingData_;
    platform::ComPtr<HostAdjoinModel> adjoinModel_;
    std::shared_ptr<ApplicationState> application_;
    CallLog log_;
};

}  // namespace host
