// LBLDLG_LatBuckLenDlg: the framework's flange-length dialog with steeljp's template, menu and
// factor edit, over a caller's definition held as steeljp's struct. The struct gets the working
// copy on OK and after the points editor.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codeui/struct_dialogs.h"

namespace codeui {

class LBLDLG_LatBuckLenDlg : public StructFlangeLengthDlg<steeljp::MembDefRecord> {
public:
    static constexpr int kTemplateId = 11506;
    static constexpr int kMenuControl = 1044;
    static constexpr int kFactorEdit = 1046;

    // ownerId: the member the points editor works for; flange 0 upper, 1 lower. record is the
    // caller's and outlives the dialog.
    LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, steeljp::MembDefRecord* record,
                         codefw::ModuleContext* context);
};

}  // namespace codeui
