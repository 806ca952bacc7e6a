// BCKDLG_BuckDlg: the framework's buckling dialog with steeljp's template, menu of fifteen
// pictures and braced group, over a caller's definition held as steeljp's struct. The struct gets
// the working copy on acceptance and after the host's tool or editor.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codeui/struct_dialogs.h"

namespace codeui {

class BCKDLG_BuckDlg : public StructBucklingDlg<steeljp::MembDefRecord> {
public:
    static constexpr int kTemplateId = 11537;
    static constexpr int kBracedRadio = 2008;  // first of: may sway, braced
    static constexpr int kMenuControl = 1469;

    // axis 0: y, 1: z. record (the caller's, written on acceptance) and parent stay the
    // caller's and outlive the dialog; ownerId is the member number the points editor works for.
    BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, steeljp::MembDefRecord* record,
                   codefw::ModuleContext* context);
};

}  // namespace codeui
