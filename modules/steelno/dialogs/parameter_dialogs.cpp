/*
 * Runs each parameter dialog modal from a local object over the opener's record, so that callers
 * need these functions and not the dialog classes. The object is gone on return; what remains is
 * the end code and whatever the dialog wrote into the record.
 */
#include "modules/steelno/dialogs/parameter_dialogs.h"

#include "modules/steelno/dialogs/bckdlg_buck_dlg.h"
#include "modules/steelno/dialogs/lbldlg_lat_buck_len_dlg.h"
#include "modules/steelno/dialogs/lledlg_load_level_dlg.h"
#include "modules/steelno/dialogs/ltpdlg_load_type_dlg.h"

namespace steelno {

int RunBucklingDialog(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context)
{
    BCKDLG_BuckDlg dialog(ownerId, parent, axis, record, context);
    return dialog.Run(1);
}

int RunFlangeLengthDialog(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                          codefw::ModuleContext* context)
{
    LBLDLG_LatBuckLenDlg dialog(ownerId, parent, flange, record, context);
    return dialog.Run(1);
}

int RunLoadLevelDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
{
    LLEDLG_LoadLevelDlg dialog(parent, record, context);
    return dialog.Run(1);
}

// The dialog runs for an axis other than 0 and 1 as well, so the end code does not tell whether a
// field was written.
int RunLoadTypeDialog(CWnd* parent, int axis, MembDefRecord* record, codefw::ModuleContext* context)
{
    LTPDLG_LoadTypeDlg dialog(parent, axis, record, context);
    return dialog.Run(1);
}

}  // namespace steelno
