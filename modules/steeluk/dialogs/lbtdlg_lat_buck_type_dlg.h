// LBTDLG_LatBuckTypeDlg: the lateral-torsional-buckling type LaterBuck (0 beam, 1 cantilever, 2 not
// checked) from steeluk's three pictures. A plain dialog: no module icon, F1 left to the default
// handling, the code name appended to the caption. OK (or a double click on a picture) writes
// LaterBuck of the opener's record; Cancel keeps it.
#pragma once

#include "common/codeui/picture_choice_dlg.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

class LBTDLG_LatBuckTypeDlg : public codeui::PictureChoiceDlg {
public:
    // record is the opener's (null: nothing is edited) and outlives the dialog. RunModal answers 1
    // when the dialog was shown, 0 without a loaded language library or template.
    LBTDLG_LatBuckTypeDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace steeluk
