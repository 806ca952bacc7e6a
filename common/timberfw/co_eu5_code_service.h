// The code service of a framework-B module: the host creates member definitions and member
// calculations through it, opens the host's member-definition dialog on a copy of a definition
// and runs a manual verification of one member. It keeps no state besides its reference count.
#pragma once

#include "hostapi/iqdsn_code_service.h"
#include "platform/com/comobject.h"

namespace timberfw {

class CoEu5CodeService : public platform::ComClass<IQDsnCodeService> {
public:
    HRESULT CreateMemberDefinition(LONG memberType, IQDsnMembDef** definition) override;
    // The first argument is the mode of the edit: nonzero releases the host's member service
    // as soon as its dialog returns.
    HRESULT EditMemberDefinition(LONG mode, LONG value, LONG parent, IQDsnMembDef* definition) override;
    HRESULT CreateMemberCalc(IQDsnMembCalc** calc) override;
    HRESULT ManualVerification(LONG parent, IUnknown* verification, LONG* result) override;
    // Nothing to configure: changed is always 0.
    HRESULT EditCalcConfiguration(LONG parent, HostCalcConfig* config, LONG* changed) override;
};

}  // namespace timberfw
