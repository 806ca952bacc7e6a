#include "modules/steeljp/dialogs/mvdlg_manual_veriv_dlg.h"

#include "common/codeui/framework_dialog_policy.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

constexpr int kForceKind = 7;
constexpr int kMomentKind = 8;
constexpr int kForceUnitLabel = 1204;
constexpr int kMomentUnitLabel = 1206;
// The unit kind of each force edit, from 1193.
constexpr int kEditUnitKinds[MVDLG_ManualVerivDlg::kEditCount] = {8, 8, 7, 7, 7, 8, 8, 8, 8, 8, 8};

CWnd* ParentOf(HWND parentWindow)
{
    return parentWindow ? CWnd::FromHandlePermanent(parentWindow) : nullptr;
}

// A run that never showed the dialog (no template, no window) is not a pressed button.
int EndCode(int modalResult)
{
    switch (modalResult) {
    case IDOK: return MVDLG_ManualVerivDlg::kConfirmed;
    case IDCANCEL: return MVDLG_ManualVerivDlg::kCancelled;
    case 0:
    case -1:
    case IDABORT: return MVDLG_ManualVerivDlg::kNotShown;
    default: return MVDLG_ManualVerivDlg::kOtherEnd;
    }
}

}  // namespace

MVDLG_ManualVerivDlg::MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context,
                                           HostManualVerification* hostObject)
    : CTRL_CDialog(kTemplateId, ParentOf(parentWindow), LanguageOf(context), FrameworkDialogPolicy()),
      parentWindow_(parentWindow),
      hostObject_(hostObject),
      context_(context)
{
}

bool MVDLG_ManualVerivDlg::ObtainHostObjects()
{
    if (hostObject_ == nullptr) return false;
    return SUCCEEDED(hostObject_->GetDefinitionData(definitionData_.Out())) && definitionData_ &&
           SUCCEEDED(hostObject_->GetForces(forcesData_.Out())) && forcesData_ &&
           SUCCEEDED(hostObject_->GetCalcConfig(configData_.Out())) && configData_;
}

int MVDLG_ManualVerivDlg::Run()
{
    if (!ObtainHostObjects()) return kNotShown;
    return EndCode(CTRL_CDialog::Run(1));
}

void MVDLG_ManualVerivDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    for (std::size_t i = 0; i < kEditCount; ++i) {
        const int id = kFirstForceEdit + static_cast<int>(i);
        DDX_UnitValue(exchange, id, forceValues_[i]);
        DDX_Control(exchange, id, edits_[i]);
    }
}

BOOL MVDLG_ManualVerivDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitLabel(kForceUnitLabel, kForceKind);
    SetUnitLabel(kMomentUnitLabel, kMomentKind);
    for (std::size_t i = 0; i < kEditCount; ++i) SetUnitType(kFirstForceEdit + static_cast<int>(i), kEditUnitKinds[i]);
    FillDefinitionList();
    TransferData(0);
    UpdateData(FALSE);
    AttachPictures();
    return TRUE;
}

// The steps report their own failures to nobody: what could not be read stays as it was.
void MVDLG_ManualVerivDlg::TransferData(int toHost)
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
void MVDLG_ManualVerivDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    CDialog::OnOK();
}

BOOL MVDLG_ManualVerivDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kTorsionButton: OnTorsion(); break;
    case kConfigButton: OnConfiguration(); break;
    case kOtherEndButton:
        if (UpdateData(TRUE)) {
            TransferData(1);
            EndDialog(kOtherEndResult);
        }
        break;
    case kDefinitionCombo:
        if (HIWORD(wParam) == CBN_SELCHANGE) OnDefinitionSelected();
        break;
    default: break;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

LRESULT MVDLG_ManualVerivDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT) return OnPictureSelected(static_cast<int>(wParam));
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

}  // namespace codeui
