#include <memory>

#include "common/codefw/module_record.h"
#include "modules/steeljp/dialogs/service_dialogs.h"
#include "modules/steeljp/dialogs/mbdlg_memb_def_dlg.h"

namespace codeui {

// The dialog belongs to its window once that is made; a dialog that could not be shown goes.
bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context)
{
    const steeljp::MembDefRecord& own = codefw::RecordAs<steeljp::MembDefRecord>(record);
    auto dialog = std::make_unique<MBDLG_MembDefDlg>(dialogValue, parent, own, &context);
    if (dialog->Run(0) == 0 || !IsWindow(dialog->m_hWnd)) return false;
    dialog.release()->DeleteWithWindow();
    return true;
}

}  // namespace codeui
