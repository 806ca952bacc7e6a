// The code service: the module's factory of member definitions and member calculations, and its
// entry to the code-level dialogs. It keeps no state.
#pragma once

#include "hostapi/iqdsn_code_service.h"
#include "platform/com/comobject.h"

namespace codefw {

class CoNormCodeService : public platform::ComClass<IQDsnCodeService> {
public:
    HRESULT CreateMemberDefinition(LONG memberType, IQDsnMembDef** definition) override;
    HRESULT EditMemberDefinition(LONG unused, LONG value, LONG parent, IQDsnMembDef* definition) override;
    HRESULT CreateMemberCalc(IQDsnMembCalc** calc) override;
    HRESULT ManualVerification(LONG parent, IUnknown* verification, LONG* result) override;
    HRESULT EditCalcConfiguration(LONG parent, HostCalcConfig* config, LONG* written) override;
};

}  // namespace codefw
