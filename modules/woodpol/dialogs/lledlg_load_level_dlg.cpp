/*
 * Binds the framework's picture-choice dialog to the record's LoadLevel field, or to none when
 * record is null.
 */
#include "modules/woodpol/dialogs/lledlg_load_level_dlg.h"

#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"

namespace woodpol {

LLEDLG_LoadLevelDlg::LLEDLG_LoadLevelDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kPnLoadLevelChoice, record ? &record->LoadLevel : nullptr, parent, context)
{
}

}  // namespace woodpol
