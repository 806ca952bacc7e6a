// steelru's manual verification: the framework's with steelru's pictures (load type, load level
// and the moment-diagram codes of y and z), no torsion command, and its configuration command
// over the limit slenderness, gamma n and the plastic checks.
#pragma once

#include "common/codeui/manual_veriv_dlg.h"

namespace steelru {

class MVDLG_ManualVerivDlg final : public codeui::ManualVerivDlg {
public:
    static constexpr int kLoadTypePicture = 1205;
    static constexpr int kCoeffNoYPicture = 1207;
    static constexpr int kLoadLevelPicture = 1208;
    static constexpr int kCoeffNoZPicture = 1209;

    // parentWindow may be null; context and the host's object outlive the dialog.
    MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context, HostManualVerification* hostObject);

    // The configuration the manual verification edits, read from the host, edited in the
    // configuration dialog and written back however that ended. Nothing is reported on failure.
    void EditConfiguration();

protected:
    int RunPictureDialog(int controlId) override;
    void OnConfiguration() override { EditConfiguration(); }
};

}  // namespace steelru
