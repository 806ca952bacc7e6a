// MVDLG_ManualVerivDlg: woodpol's manual verification on the framework's dialog (template 12009):
// the five force edits (My, Mz, Vy, Vz, N; the torsion Mx goes back as read), the host's member
// definitions with the one shown read by stream, no pictures, and a command that lets the host
// check the section with the current data. A definition chosen in the list is shown only once it
// was read.
#pragma once

#include "common/codeui/manual_veriv_dlg.h"

namespace woodpol {

class MVDLG_ManualVerivDlg final : public codeui::ManualVerivDlg {
public:
    static constexpr int kTemplateId = 12009;

    // parentWindow may be null; context and the host's object outlive the dialog.
    MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context, HostManualVerification* hostObject);

protected:
    int RunPictureDialog(int /*controlId*/) override { return 0; }
    // Command 1973: the host checks the section with the data it holds.
    void OnConfiguration() override;
};

// The dialog as the code service runs it over the host's verification object: how it ended, 0
// when it was not shown.
INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification);

}  // namespace woodpol
