// The load type of a member definition, chosen from a picture menu; OK writes it to the caller's
// definition, a double click on a picture accepts it. F1 gets the default handling, not the
// module's context help; the window takes the code name in its caption but no module icon.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/codeui/picture_choice_dlg.h"

namespace codeui {

class LTPDLG_LoadTypeDlg : public PictureChoiceDlg {
public:
    static constexpr int kTemplateId = 11541;
    static constexpr int kMenuControl = 1275;

    // record is the caller's and outlives the dialog.
    LTPDLG_LoadTypeDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context);

protected:
    // A type of 2 or more shows as type 1 when lateral buckling of type 1 is checked.
    SHORT ShownChoice(SHORT stored) const override;

private:
    const steeljp::MembDefRecord* record_;
};

}  // namespace codeui
