// LBLDLG_LatBuckLenDlg: the framework's flange-length dialog with steelru's template, menu of four
// pictures and factor edit, over a caller's definition held as steelru's struct. The struct gets
// the working copy on OK and after the points editor.
#pragma once

#include "common/codeui/struct_dialogs.h"
#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {

class LBLDLG_LatBuckLenDlg : public codeui::StructFlangeLengthDlg<MembDefRecord> {
public:
    // ownerId: the member the points editor works for; flange 0 upper, 1 lower. record is the
    // caller's and outlives the dialog.
    LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace steelru
