// The lateral-buckling type of a member definition, chosen from a picture menu; OK writes it to
// the caller's definition, a double click on a picture accepts it.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/codeui/picture_choice_dlg.h"

namespace codeui {

class LBTDLG_LatBuckTypeDlg : public PictureChoiceDlg {
public:
    static constexpr int kTemplateId = 11600;
    static constexpr int kMenuControl = 1672;

    // record is the caller's and outlives the dialog.
    LBTDLG_LatBuckTypeDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context);
};

}  // namespace codeui
