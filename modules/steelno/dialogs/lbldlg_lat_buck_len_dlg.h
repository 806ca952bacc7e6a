// LBLDLG_LatBuckLenDlg: the framework's flange-length dialog with steelno's template, menu of six
// length types and factor edit, over a caller's definition held as steelno's struct. Type 5
// hands over to the host's points editor; the struct gets the working copy on OK and after it.
#pragma once

#include "common/codeui/struct_dialogs.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

class LBLDLG_LatBuckLenDlg : public codeui::StructFlangeLengthDlg<MembDefRecord> {
public:
    // ownerId: the member the points editor works for; flange 0 upper, 1 lower. record is the
    // caller's and outlives the dialog.
    LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace steelno
