// BCKDLG_BuckDlg: the framework's buckling dialog with steeluk's template, grid of the twelve
// support conditions and the radio pair that codes a condition without a fixed factor (-2.0
// first, -1.0 second), over a caller's definition held as steeluk's struct. Condition 11 hands
// over to the host's points editor, 4 to 6 to its adjoining-members tool (10, whose factor the
// host also takes from the adjoining members, stays in the dialog); any other condition empties
// the axis's point list. The struct gets the working copy on OK and around those tools.
#pragma once

#include "common/codeui/struct_dialogs.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

class BCKDLG_BuckDlg : public codeui::StructBucklingDlg<MembDefRecord> {
public:
    // axis 0: y, 1: z. record (the caller's) and parent outlive the dialog; ownerId is the
    // member number the points editor works for.
    BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace steeluk
