// ManualVerivDlg: the manual verification of a member with forces the user types in. The user
// picks one of the host's member definitions, edits the section forces and direction values,
// the definition's choices shown by the four pictures through their parameter dialogs, and the
// calculation configuration. The dialog runs no check: it writes the data back into the host's
// objects and tells the host how it was closed. The module's profile names the pictures; its
// subclass runs the parameter dialogs and edits the configuration.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "common/codefw/calc_config_record.h"
#include "common/codefw/definition_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"
#include "hostapi/host_manual_verification.h"
#include "platform/com/comptr.h"
#include "platform/ui/afxwin.h"

namespace modulecore {
class StreamWriter;
}

namespace codeui {

inline constexpr int kManualVerivTemplate = 12009;
inline constexpr std::size_t kManualVerivEdits = 11;

// One picture control of the dialog: the record's field it shows in a picture kind. An entry
// without a field is no picture.
struct VerifPicture {
    int id;
    int kind;
    SHORT* (*field)(codefw::DefinitionRecord& record);
};

struct ManualVerivProfile {
    std::array<VerifPicture, 4> pictures;  // in the order they are attached
    // A field of the no-choice index or more: true shows the no-choice picture, false none.
    bool showsNoChoice;
    int templateId = kManualVerivTemplate;
    // true: a definition chosen in the list becomes the shown one only once it was read; one
    // that cannot be read leaves the shown definition and its entry selected.
    bool showsOnlyLoadedChoice = false;
    // The force edits of the template, from 1193 on (at most kManualVerivEdits).
    std::size_t editCount = kManualVerivEdits;
    // false: only the six section forces go between the host and the dialog, not the values of
    // the directions.
    bool directionValues = true;
};

class ManualVerivDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = kManualVerivTemplate;
    static constexpr int kDefinitionCombo = 1192;
    static constexpr int kFirstForceEdit = 1193;  // to 1203
    static constexpr int kOtherEndButton = 1901;
    static constexpr int kConfigButton = 1973;
    static constexpr int kOtherEndResult = 1000;
    static constexpr std::size_t kForceCount = 22;
    static constexpr std::size_t kEditCount = kManualVerivEdits;
    static constexpr std::size_t kTorsionIndex = 11;

    // How the dialog ended, as Run reports it.
    enum RunResult : int { kNotShown = 0, kCancelled = 1, kConfirmed = 2, kOtherEnd = 3 };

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
    // The definition of a data object into the record (kept only when the whole read
    // succeeded) / the record into definitionData: 1 on success.
    int LoadDefinition(IQDsnMembDefData* data);
    int StoreDefinitionData();
    // The host's definitions into combo 1192, the current one selected: 1, or 0 at the first
    // failed host call.
    int FillDefinitionList();
    // The configuration fields that this dialog edits: 1, or 0 at the first failure (a failed
    // read keeps config as it was).
    int ReadCalcConfig(codefw::CalcConfigRecord& config);
    int WriteCalcConfig(const codefw::CalcConfigRecord& config);

    const std::array<double, kForceCount>& ForceValues() const { return forceValues_; }
    codefw::DefinitionRecord& Definition() { return *record_; }
    LONG CurrentDefinition() const { return currentDefinition_; }

protected:
    // parentWindow may be null; profile, context and the host's object outlive the dialog;
    // record is the dialog's own, of the module.
    ManualVerivDlg(const ManualVerivProfile& profile, HWND parentWindow, codefw::ModuleContext* context,
                   HostManualVerification* hostObject, std::unique_ptr<codefw::DefinitionRecord> record);

    // The parameter dialog of a picture over Definition(): nonzero when it was shown, accepted
    // or not; 0 when not shown or for a control without one.
    virtual int RunPictureDialog(int controlId) = 0;
    // The configuration command.
    virtual void OnConfiguration() = 0;
    // A command of the module's own, before the framework's handling.
    virtual void OnOwnCommand(int /*id*/) {}
    // The module's own data of the configuration stream, laid out by default as the module's
    // configuration table says: false when it could not be read.
    virtual bool ReadOwnConfig(HostDataStream* stream, codefw::CalcConfigRecord& config);
    virtual void WriteOwnConfig(modulecore::StreamWriter& writer, const codefw::CalcConfigRecord& config);

    void DoDataExchange(CDataExchange* exchange) final;
    // A module's own fields, exchanged after the framework's forces; a refusal here too keeps
    // every force as it was.
    virtual void ExchangeOwnFields(CDataExchange* /*exchange*/) {}

    codefw::ModuleContext* Context() const { return context_; }
    HWND ParentWindow() const { return parentWindow_; }
    // The third of the host's objects (operation 14), held while the dialog lives; null before
    // the run obtained it.
    HostCalcConfig* CalcConfigData() const { return configData_.Get(); }
    double& ForceValue(std::size_t index) { return forceValues_[index]; }
    // The picture of the control shows the record's choice again, unselected.
    void RefreshPicture(int controlId);

private:
    // Only the modal run above: the base's run by mode is not a way into this dialog.
    using moduleui::CTRL_CDialog::Run;
    bool ObtainHostObjects();
    void OnDefinitionSelected();
    // Selects the list entry of the shown definition again.
    void SelectShownEntry();
    LRESULT OnPictureSelected(int controlId);

    void AttachPictures();
    // The force edits the profile's template has.
    std::size_t EditCount() const;

    const ManualVerivProfile& profile_;
    std::array<CEdit, kEditCount> edits_;
    std::array<double, kForceCount> forceValues_{};
    HWND parentWindow_;
    LONG currentDefinition_ = 0;
    HostManualVerification* hostObject_;
    platform::ComPtr<IQDsnMembDefData> definitionData_;
    platform::ComPtr<HostManualForces> forcesData_;
    platform::ComPtr<HostCalcConfig> configData_;
    std::unique_ptr<codefw::DefinitionRecord> record_;
    codefw::ModuleContext* context_;
    std::array<moduleui::MIcm, 4> pictures_;  // as the profile's pictures
};

// The host's manual-verification interface of verification; null when it has none.
platform::ComPtr<HostManualVerification> HostVerificationOf(IUnknown* verification);

// Runs the module's Dialog modal over the host's object behind verification; kNotShown without
// one.
template <class Dialog>
INT_PTR RunManualVerification(HWND parent, codefw::ModuleContext& context, IUnknown* verification)
{
    const platform::ComPtr<HostManualVerification> host = HostVerificationOf(verification);
    if (!host) return ManualVerivDlg::kNotShown;
    Dialog dialog(parent, &context, host.Get());
    return dialog.Run();
}

}  // namespace codeui
