// The code service's member-definition dialog (slot 8): the host's dialog on a copy of the
// definition, with the module's shell window as its partner.
#include <cstdint>
#include <memory>
#include <utility>

#include "common/modulecore/com_guard.h"
#include "common/timberfw/co_eu5_code_service.h"
#include "common/timberfw/code_service_exchange.h"
#include "common/timberfw/timber_module.h"
#include "common/timberfw/ec5_memb_def_dlg.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

// A host library that cannot be loaded has shown its message; the edit then answers E_FAIL.
HRESULT CoEu5CodeService::EditMemberDefinition(LONG mode, LONG value, LONG parent, IQDsnMembDef* definition)
{
    return modulecore::Guarded([&] {
        MEMB_Definition record;
        if (definition == nullptr || CodeService_ReadMember(definition, record) == 0) return E_FAIL;
        LONG language = 0;
        if (ThisModule().Host().GetLanguage(&language) == 0) return E_FAIL;
        auto shell = std::make_unique<WOODEU_MembDefDlg>(language, HWND(static_cast<std::uint32_t>(parent)));
        if (!shell->IsCreated()) return E_FAIL;  // no partner window, no dialog
        WOODEU_MembDefDlg::OpenHostDialog(std::move(shell), mode, value, record);
        return S_OK;
    });
}

}  // namespace timberfw
