// MBDLG_MembDefDlg: the framework's member definition dialog with steeljp's pictures and
// parameter dialogs, and its lateral-buckling type picture 1552, whose dialog also limits the
// load type and sets the lateral-buckling box.
#pragma once

#include "common/codeui/memb_def_dlg.h"
#include "modules/steeljp/definition/memb_def_record.h"

namespace codeui {

class MBDLG_MembDefDlg final : public MembDefDlg {
public:
    // ownerId goes on to the buckling and lateral-buckling length dialogs; parentWindow (may
    // be null) owns the window; context outlives the dialog.
    MBDLG_MembDefDlg(int ownerId, HWND parentWindow, const steeljp::MembDefRecord& record,
                     codefw::ModuleContext* context);

    steeljp::MembDefRecord& Record();

protected:
    int RunBucklingDialog(int axis) override;
    int RunLoadLevelDialog() override;
    int RunLoadTypeDialog() override;
    int RunFlangeLengthDialog(int flange) override;
    void RunExtendedDialog() override;
    void RunStiffenersDialog() override;
    void RunDeflectionDialog() override;
    void AttachOwnPictures() override;
    void OnOwnPicture(int controlId) override;

private:
    void OnLatBuckTypePicture();

    static constexpr int kLatBuckPicture = 1552;
    moduleui::MIcm latBuck_;
};

}  // namespace codeui
