// BCKDLG_BuckDlg: the framework's buckling dialog with steelno's template, menu of fourteen
// buckling types and the radio pair that codes a type without a fixed factor (-2.0 first, -1.0
// second), over a caller's definition held as steelno's struct. Type 13 hands over to the host's
// points editor, types 4 to 8 to its adjoining-members tool; the struct gets the working copy on
// OK and around those tools.
#pragma once

#include "common/codeui/struct_dialogs.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

class BCKDLG_BuckDlg : public codeui::StructBucklingDlg<MembDefRecord> {
public:
    // axis 0: y, 1: z. record (the caller's) and parent outlive the dialog; ownerId is the
    // member number the points editor works for.
    BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace steelno
