// The load level of a member definition, chosen from a picture menu; OK writes it to the caller's
// definition, a double click on a picture accepts it. F1 gets the default handling, not the
// module's context help.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/codeui/picture_choice_dlg.h"

namespace codeui {

class LLEDLG_LoadLevelDlg : public PictureChoiceDlg {
public:
    static constexpr int kTemplateId = 11538;
    static constexpr int kMenuControl = 1274;

    // record is the caller's and outlives the dialog.
    LLEDLG_LoadLevelDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace codeui
