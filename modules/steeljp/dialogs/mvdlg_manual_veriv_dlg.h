// MVDLG_ManualVerivDlg: the framework's manual verification with steeljp's pictures (load type,
// load level and the two lateral-buckling methods), its torsion command and its part of the
// calculation configuration.
#pragma once

#include "common/codefw/calc_config_record.h"
#include "common/codeui/manual_veriv_dlg.h"
#include "modules/steeljp/definition/memb_def_record.h"

namespace codeui {

class MVDLG_ManualVerivDlg final : public ManualVerivDlg {
public:
    static constexpr int kTorsionButton = 1045;
    static constexpr int kLoadTypePicture = 1205;
    static constexpr int kLbm1Picture = 1207;
    static constexpr int kLoadLevelPicture = 1208;
    static constexpr int kLbm2Picture = 1209;

    // parentWindow may be null; context and the host's object outlive the dialog.
    MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context, HostManualVerification* hostObject);

    const steeljp::MembDefRecord& Record();

protected:
    int RunPictureDialog(int controlId) override;
    void OnConfiguration() override;
    void OnOwnCommand(int id) override;
    bool ReadOwnConfig(HostDataStream* stream, codefw::CalcConfigRecord& config) override;
    void WriteOwnConfig(modulecore::StreamWriter& writer, const codefw::CalcConfigRecord& config) override;

private:
    void OnTorsion();
};

}  // namespace codeui
