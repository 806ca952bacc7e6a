// The code service: the module's factory of member definitions and member calculations, and its
// entry to the code-level dialogs. It keeps only the host client its code object bound to it,
// which it binds to every calculation it makes.
#pragma once

#include "common/modulecore/host_client_binding.h"
#include "common/modulecore/host_client_holder.h"
#include "hostapi/iqdsn_code_service.h"
#include "platform/com/comobject.h"

namespace codefw {

class CoNormCodeService : public platform::ComClass<IQDsnCodeService, modulecore::IHostClientBinding> {
public:
    HRESULT CreateMemberDefinition(LONG memberType, IQDsnMembDef** definition) override;
    HRESULT EditMemberDefinition(LONG unused, LONG value, LONG parent, IQDsnMembDef* definition) override;
    HRESULT CreateMemberCalc(IQDsnMembCalc** calc) override;
    HRESULT ManualVerification(LONG parent, IUnknown* verification, LONG* result) override;
    HRESULT EditCalcConfiguration(LONG parent, HostCalcConfig* config, LONG* written) override;

    HRESULT BindHostClient(HostClientSite* client) override;

private:
    modulecore::HostClientHolder client_;
};

}  // namespace codefw
