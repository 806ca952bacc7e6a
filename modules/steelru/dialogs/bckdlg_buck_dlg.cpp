#include "modules/steelru/dialogs/bckdlg_buck_dlg.h"

#include "modules/steelru/dialogs/parameter_dialogs.h"

namespace steelru {

BCKDLG_BuckDlg::BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record,
                               codefw::ModuleContext* context)
    : OnStruct(record, kBucklingProfile, ownerId, parent, axis, codeui::StructWorkingCopy(record), context)
{
}

const MembDefRecord& BCKDLG_BuckDlg::WorkingRecord() const { return codefw::RecordAs<MembDefRecord>(Working()); }

}  // namespace steelru
