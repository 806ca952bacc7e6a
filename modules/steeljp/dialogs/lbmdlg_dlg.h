// One of the two values lbmType1 and lbmType2 of a member definition, chosen from a picture
// menu; OK writes it to the caller's definition, a double click on a picture accepts it.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/codeui/picture_choice_dlg.h"

namespace codeui {

class LBMDLG_Dlg : public PictureChoiceDlg {
public:
    static constexpr int kTemplateId = 3177;
    static constexpr int kMenuControl = 1041;

    // which 0: lbmType1, 1: lbmType2. record is the caller's and outlives the dialog.
    LBMDLG_Dlg(CWnd* parent, int which, steeljp::MembDefRecord* record, codefw::ModuleContext* context);

protected:
    // A no-choice value shows as the first.
    SHORT ShownChoice(SHORT stored) const override;
};

}  // namespace codeui
