// BCKDLG_BuckDlg: the framework's buckling dialog with steelru's template, menu of sixteen
// pictures and the pair of buttons that codes a case without a fixed factor (-2.0 first, -1.0
// second), over a caller's definition held as steelru's struct. The struct gets the working copy
// on OK and before and after the host's tool or editor.
#pragma once

#include "common/codeui/struct_dialogs.h"
#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {

class BCKDLG_BuckDlg : public codeui::StructBucklingDlg<MembDefRecord> {
public:
    // axis 0: y, 1: z. record (the caller's) and parent outlive the dialog; ownerId is the
    // member number the points editor works for.
    BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace steelru
