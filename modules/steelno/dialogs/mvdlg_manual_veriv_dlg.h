// MVDLG_ManualVerivDlg: steelno's manual verification: the framework's dialog on template 1006
// with the load types about y and z as its two pictures (each opening the load type dialog of
// its axis), and a command that lets the host check the section with the current data. A
// definition chosen in the list is shown only once it was read.
#pragma once

#include "common/codeui/manual_veriv_dlg.h"

namespace steelno {

class MVDLG_ManualVerivDlg final : public codeui::ManualVerivDlg {
public:
    static constexpr int kTemplateId = 1006;
    static constexpr int kLoadTypePictureY = 1205;
    static constexpr int kLoadTypePictureZ = 1208;

    // parentWindow may be null; context and the host's object outlive the dialog.
    MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context, HostManualVerification* hostObject);

protected:
    int RunPictureDialog(int controlId) override;
    // Command 1973: the host checks the section with the data it holds.
    void OnConfiguration() override;
};

}  // namespace steelno
