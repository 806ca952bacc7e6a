// LLEDLG_LoadLevelDlg: the level at which the load acts (LoadLevel: 0 on the compressed edge, 1 at
// the centroid, 2 on the tensioned edge) from the three pictures of kind 3 on template 11538. OK
// or a double click writes the opener's record; Cancel keeps it.
#pragma once

#include "common/codeui/picture_choice_dlg.h"
#include "modules/woodpol/definition/pn_memb_def.h"

namespace woodpol {

class LLEDLG_LoadLevelDlg final : public codeui::PictureChoiceDlg {
public:
    static constexpr int kTemplateId = 11538;

    // record is the opener's (null: nothing is edited) and outlives the dialog.
    LLEDLG_LoadLevelDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace woodpol
