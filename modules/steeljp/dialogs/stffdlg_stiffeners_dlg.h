// STFFDLG_StiffenersDlg: the framework's stiffeners dialog with steeljp's template, controls and
// stiffener option, over a caller's definition held as steeljp's struct. OK writes the caller's
// struct; Cancel leaves it as it was.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codeui/stiffeners_dlg.h"
#include "modules/steeljp/dialogs/struct_caller.h"

namespace codeui {

class STFFDLG_StiffenersDlg : public steeljp::OnStruct<StiffenersDlg> {
public:
    static constexpr int kTemplateId = 3174;
    static constexpr int kLengthsRadio = 2142;  // first of the group; 2143 relative positions
    static constexpr int kRelativeRadio = 2143;
    static constexpr int kPositionsEdit = 2147;
    static constexpr int kUnitLabel = 1026;
    static constexpr int kOptionCheck = 1097;

    // record is the caller's and outlives the dialog.
    STFFDLG_StiffenersDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace codeui
