// The code service's operations other than the member-definition dialog: not available yet.
#include "common/timberfw/co_eu5_code_service.h"

namespace timberfw {

HRESULT CoEu5CodeService::CreateMemberDefinition(LONG, IQDsnMembDef**) { return E_NOTIMPL; }

HRESULT CoEu5CodeService::CreateMemberCalc(IQDsnMembCalc**) { return E_NOTIMPL; }

HRESULT CoEu5CodeService::ManualVerification(LONG, IUnknown*, LONG*) { return E_NOTIMPL; }

HRESULT CoEu5CodeService::EditCalcConfiguration(LONG, HostCalcConfig*, LONG*) { return E_NOTIMPL; }

}  // namespace timberfw
