// MVDLG_ManualVerivDlg: the manual verification of a member with forces the user types in. The
// user picks one of the host's member definitions, edits the section forces and direction
// values, the load type, load level and lateral-buckling methods of the definition through
// their picture dialogs, the torsion and the calculation configuration. The dialog runs no
// check: it writes the data back into the host's objects and tells the host how it was closed.
#pragma once

#include <array>
#include <cstddef>

#include "common/codefw/calc_config_record.h"
#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"
#include "hostapi/host_manual_verification.h"
#include "platform/com/comptr.h"
#include "platform/ui/afxwin.h"

namespace codeui {

class MVDLG_ManualVerivDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 12009;
    static constexpr int kDefinitionCombo = 1192;
    static constexpr int kFirstForceEdit = 1193;  // to 1203
    static constexpr int kTorsionButton = 1045;
    static constexpr int kOtherEndButton = 1901;
    static constexpr int kConfigButton = 1973;
    static constexpr int kLoadTypePicture = 1205;
    static constexpr int kLbm1Picture = 1207;
    static constexpr int kLoadLevelPicture = 1208;
    static constexpr int kLbm2Picture = 1209;
    static constexpr int kOtherEndResult = 1000;
    static constexpr std::size_t kForceCount = 22;
    static constexpr std::size_t kEditCount = 11;
    static constexpr std::size_t kTorsionIndex = 11;

    // How the dialog ended, as Run reports it.
    enum RunResult : int { kNotShown = 0, kCancelled = 1, kConfirmed = 2, kOtherEnd = 3 };

    // parentWindow may be null; context and the host's object outlive the dialog.
    MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context, HostManualVerification* hostObject);
    ~MVDLG_ManualVerivDlg() override = default;

    // Modal over the host's objects: kNotShown when the host cannot give its definition data,
    // forces or configuration, or when the dialog could not be shown.
    int Run();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 0: forces and definition from the host; 1: back to the host, with the current definition.
    void TransferData(int toHost);
    // Section forces and direction values, into / out of forceValues: 1, or 0 at the first
    // failed host call.
    int ReadForces();
    int WriteForces();
    // The definition of a data object into record (kept only when the whole read succeeded) /
    // record into definitionData: 1 on success.
    int LoadDefinition(IQDsnMembDefData* data);
    int StoreDefinitionData();
    // The host's definitions into combo 1192, the current one selected: 1, or 0 at the first
    // failed host call.
    int FillDefinitionList();
    // The configuration fields that this dialog edits: 1, or 0 at the first failure.
    int ReadCalcConfig(codefw::CalcConfigRecord& config);
    int WriteCalcConfig(const codefw::CalcConfigRecord& config);

    const std::array<double, kForceCount>& ForceValues() const { return forceValues_; }
    const steeljp::MembDefRecord& Record() const { return record_; }
    LONG CurrentDefinition() const { return currentDefinition_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // Only the modal run above: the base's run by mode is not a way into this dialog.
    using moduleui::CTRL_CDialog::Run;
    bool ObtainHostObjects();
    void OnDefinitionSelected();
    LRESULT OnPictureSelected(int controlId);
    void OnTorsion();
    void OnConfiguration();
    struct PictureControl;
    static const PictureControl kPictures[];

    void AttachPictures();
    // The picture of the control shows the record's choice again, unselected.
    void RefreshPicture(int controlId);

    std::array<CEdit, kEditCount> edits_;
    std::array<double, kForceCount> forceValues_{};
    HWND parentWindow_;
    LONG currentDefinition_ = 0;
    HostManualVerification* hostObject_;
    platform::ComPtr<IQDsnMembDefData> definitionData_;
    platform::ComPtr<HostManualForces> forcesData_;
    platform::ComPtr<HostCalcConfig> configData_;
    steeljp::MembDefRecord record_;
    codefw::ModuleContext* context_;
    moduleui::MIcm loadTypePicture_;   // 1205
    moduleui::MIcm loadLevelPicture_;  // 1208
    moduleui::MIcm lbm1Picture_;       // 1207
    moduleui::MIcm lbm2Picture_;       // 1209
};

}  // namespace codeui
