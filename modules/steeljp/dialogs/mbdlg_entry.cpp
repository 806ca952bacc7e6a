/*
 * Opens the member definition dialog without blocking the caller, handing its ownership to
 * ShowModeless.
 */
#include <memory>

#include "common/codefw/module_record.h"
#include "modules/steeljp/dialogs/service_dialogs.h"
#include "modules/steeljp/dialogs/mbdlg_memb_def_dlg.h"

namespace codeui {

bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context)
{
    // Throws for another module's record, before any window is created.
    const steeljp::MembDefRecord& own = codefw::RecordAs<steeljp::MembDefRecord>(record);
    // The dialog copies the record, but the context is passed on by address.
    return ShowModeless(std::make_unique<MBDLG_MembDefDlg>(dialogValue, parent, own, &context));
}

}  // namespace codeui
