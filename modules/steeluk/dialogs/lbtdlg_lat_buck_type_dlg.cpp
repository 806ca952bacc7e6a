/*
 * Binds the shared picture chooser to LaterBuck in the opener's record, or to no field when record
 * is null.
 */
#include "modules/steeluk/dialogs/lbtdlg_lat_buck_type_dlg.h"

#include "modules/steeluk/dialogs/buckling_dialogs.h"

namespace steeluk {

LBTDLG_LatBuckTypeDlg::LBTDLG_LatBuckTypeDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kLatBuckTypeChoice, record ? &record->params.LaterBuck : nullptr, parent, context)
{
}

}  // namespace steeluk
