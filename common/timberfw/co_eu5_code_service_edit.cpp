#include "common/timberfw/co_eu5_code_service.h"

namespace timberfw {

HRESULT CoEu5CodeService::EditMemberDefinition(LONG, LONG, LONG, IQDsnMembDef*) { return E_NOTIMPL; }

}  // namespace timberfw
