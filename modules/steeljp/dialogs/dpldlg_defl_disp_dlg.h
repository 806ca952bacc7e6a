// DPLDLG_DeflDispDlg: the framework's deflection dialog with steeljp's template and controls, over
// a caller's definition held as steeljp's struct: four limits L / n, each with its switch, and the
// absolute deflection check with its option, its choice of two and two values. OK writes the
// caller's struct.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codeui/deflection_dlg.h"
#include "modules/steeljp/dialogs/struct_caller.h"

namespace codeui {

class DPLDLG_DeflDispDlg : public steeljp::OnStruct<DeflectionDlg> {
public:
    static constexpr int kTemplateId = 11598;
    static constexpr int kDeflCheck = 2169;

    // record is the caller's and outlives the dialog.
    DPLDLG_DeflDispDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace codeui
