/*
 * Runs the manual verification dialog between the host's objects and its own force array and
 * definition record. Run first obtains the definition, forces and configuration interfaces, and
 * only then opens the window, whose initialisation loads the data and attaches the pictures. Both
 * OnOK and the other end button read the controls first and write to the host only if that
 * succeeds. EndCode turns the modal result into the code the caller receives.
 */
#include "common/codeui/manual_veriv_dlg.h"

#include <algorithm>
#include <utility>

#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/kept_on_refusal.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

constexpr int kForceKind = 7;
constexpr int kMomentKind = 8;
constexpr int kForceUnitLabel = 1204;
constexpr int kMomentUnitLabel = 1206;
// The unit kind of each force edit, from 1193.
constexpr int kEditUnitKinds[ManualVerivDlg::kEditCount] = {8, 8, 7, 7, 7, 8, 8, 8, 8, 8, 8};

CWnd* ParentOf(HWND parentWindow)
{
    // FromHandlePermanent finds only windows that already have a permanent CWnd in this module's
    // handle map; for any other handle the parent is null.
    return parentWindow ? CWnd::FromHandlePermanent(parentWindow) : nullptr;
}

// A run that never showed the dialog (no template, no window) is not a pressed button.
int EndCode(int modalResult)
{
    switch (modalResult) {
    case IDOK: return ManualVerivDlg::kConfirmed;
    case IDCANCEL: return ManualVerivDlg::kCancelled;
    case 0:
    case -1:
    case IDABORT: return ManualVerivDlg::kNotShown;
    // The other end button closes with kOtherEndResult, 1000, which arrives here.
    default: return ManualVerivDlg::kOtherEnd;
    }
}

}  // namespace

ManualVerivDlg::ManualVerivDlg(const ManualVerivProfile& profile, HWND parentWindow, codefw::ModuleContext* context,
                               HostManualVerification* hostObject, std::unique_ptr<codefw::DefinitionRecord> record)
    : CTRL_CDialog(profile.templateId, ParentOf(parentWindow), LanguageOf(context), FrameworkDialogPolicy()),
      profile_(profile),
      parentWindow_(parentWindow),
      hostObject_(hostObject),
      record_(std::move(record)),
      context_(context)
{
}

// Capped because edits_ and the unit table hold 11 entries: a profile count of 9 gives 9, a count
// of 20 gives 11.
std::size_t ManualVerivDlg::EditCount() const { return std::min(profile_.editCount, kEditCount); }

bool ManualVerivDlg::ObtainHostObjects()
{
    if (hostObject_ == nullptr) return false;
    // Each call must succeed and also deliver a non-null pointer; the chain stops at the first
    // that does not.
    return SUCCEEDED(hostObject_->GetDefinitionData(definitionData_.Out())) && definitionData_ &&
           SUCCEEDED(hostObject_->GetForces(forcesData_.Out())) && forcesData_ &&
           SUCCEEDED(hostObject_->GetCalcConfig(configData_.Out())) && configData_;
}

int ManualVerivDlg::Run()
{
    if (!ObtainHostObjects()) return kNotShown;
    return EndCode(CTRL_CDialog::Run(1));
}

// A force that is no finite number is refused, and every force keeps what it held.
void ManualVerivDlg::DoDataExchange(CDataExchange* exchange)
{
    // Constructed before any exchange so that its scope spans the base's fields, the forces and
    // ExchangeOwnFields.
    const moduleui::KeptOnRefusal kept(exchange, forceValues_);
    CTRL_CDialog::DoDataExchange(exchange);
    for (std::size_t i = 0; i < EditCount(); ++i) {
        const int id = kFirstForceEdit + static_cast<int>(i);
        DDX_FiniteUnitValue(exchange, id, forceValues_[i]);
        DDX_Control(exchange, id, edits_[i]);
    }
    ExchangeOwnFields(exchange);
}

BOOL ManualVerivDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitLabel(kForceUnitLabel, kForceKind);
    SetUnitLabel(kMomentUnitLabel, kMomentKind);
    // Index and control run in step from 1193: index 2 is edit 1195 with unit kind 7, index 5 is
    // edit 1198 with kind 8.
    for (std::size_t i = 0; i < EditCount(); ++i) SetUnitType(kFirstForceEdit + static_cast<int>(i), kEditUnitKinds[i]);
    FillDefinitionList();
    TransferData(0);
    UpdateData(FALSE);
    // The pictures show fields of the record, so they are attached after TransferData(0) has
    // loaded the definition.
    AttachPictures();
    return TRUE;
}

// The steps report their own failures to nobody: what could not be read stays as it was.
void ManualVerivDlg::TransferData(int toHost)
{
    if (toHost == 0) {
        ReadForces();
        LoadDefinition(definitionData_.Get());
        return;
    }
    WriteForces();
    StoreDefinitionData();
    if (hostObject_ != nullptr) hostObject_->PutCurrentDefinition(currentDefinition_);
}

// Nothing reaches the host while a field cannot be read.
void ManualVerivDlg::OnOK()
{
    // A refused field returns before the base's OnOK, which leaves the dialog open for correction.
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    CDialog::OnOK();
}

BOOL ManualVerivDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The module sees every command first, including those handled below, but gets only the id and
    // not the notification code.
    OnOwnCommand(LOWORD(wParam));
    switch (LOWORD(wParam)) {
    case kConfigButton: OnConfiguration(); break;
    case kOtherEndButton:
        if (UpdateData(TRUE)) {
            TransferData(1);
            // EndDialog does not leave this function; the base's OnCommand below still runs for
            // this button.
            EndDialog(kOtherEndResult);
        }
        break;
    case kDefinitionCombo:
        // A combo box sends other notifications under the same id, such as opening its list; only
        // a changed selection loads a definition.
        if (HIWORD(wParam) == CBN_SELCHANGE) OnDefinitionSelected();
        break;
    default: break;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

LRESULT ManualVerivDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT) return OnPictureSelected(static_cast<int>(wParam));
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

platform::ComPtr<HostManualVerification> HostVerificationOf(IUnknown* verification)
{
    platform::ComPtr<HostManualVerification> host;
    if (verification == nullptr || FAILED(verification->QueryInterface(HostManualVerification::iid, host.OutVoid())))
        return {};
    // The result owns the reference from QueryInterface. ManualVerivDlg stores a raw pointer, so
    // the caller must hold this one until Run has returned.
    return host;
}

}  // namespace codeui
