// LBLDLG_LatBuckLenDlg: the lateral-buckling length of one edge of a woodpol member, the
// framework's flange-length dialog on template 11506 with the six types of picture kind 2: three
// fixed factors, the user's factor typed in 1046 (type 3), no lateral buckling of that edge
// (type 4) and the bracing points (type 5), which closes the dialog and runs the host's points
// editor on the edge's list. Any other type empties that list.
#pragma once

#include "common/codeui/struct_dialogs.h"
#include "modules/woodpol/definition/pn_memb_def.h"

namespace woodpol {

class LBLDLG_LatBuckLenDlg final : public codeui::StructFlangeLengthDlg<MembDefRecord> {
public:
    static constexpr int kTemplateId = 11506;

    // flange 0 upper, 1 lower; record (the caller's) and parent outlive the dialog; ownerId is the
    // member the points editor works for.
    LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace woodpol
