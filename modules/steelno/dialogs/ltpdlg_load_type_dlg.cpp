/*
 * Chooses the load type of one bending axis by handing the shared picture dialog a pointer to that
 * axis's field; the null from LoadTypeField leaves it nothing to edit.
 */
#include "modules/steelno/dialogs/ltpdlg_load_type_dlg.h"

#include "modules/steelno/dialogs/parameter_dialogs.h"

namespace steelno {
namespace {

SHORT* LoadTypeField(int axis, MembDefRecord* record)
{
    if (record == nullptr) return nullptr;
    if (axis == 0) return &record->params.LoadY;
    if (axis == 1) return &record->params.LoadZ;
    return nullptr;
}

}  // namespace

LTPDLG_LoadTypeDlg::LTPDLG_LoadTypeDlg(CWnd* parent, int axis, MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kLoadTypeChoice, LoadTypeField(axis, record), parent, context)
{
}

}  // namespace steelno
