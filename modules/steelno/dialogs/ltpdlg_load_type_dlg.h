// LTPDLG_LoadTypeDlg: the moment diagram of one bending axis from steelno's five load-type
// pictures; OK (or a double click on a picture) writes LoadY or LoadZ of the opener's record.
#pragma once

#include "common/codeui/picture_choice_dlg.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

class LTPDLG_LoadTypeDlg : public codeui::PictureChoiceDlg {
public:
    // axis 0: LoadY, 1: LoadZ, any other: nothing is edited. record is the opener's and outlives
    // the dialog.
    LTPDLG_LoadTypeDlg(CWnd* parent, int axis, MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace steelno
