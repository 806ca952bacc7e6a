#include "modules/steeljp/dialogs/vfcdlg_var_force_dlg.h"

#include "common/codeui/framework_dialog_policy.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

struct CasePicture {
    int controlId;
    UINT bitmapId;
};

// The normal pictures of the five cases; they only illustrate the radio buttons.
constexpr std::array<CasePicture, VFCDLG_VarForceDlg::kPictureCount> kCasePictures{{
    {1060, 19059}, {1066, 19061}, {1072, 19063}, {1080, 19065}, {1089, 19067},
}};

}  // namespace

VFCDLG_VarForceDlg::VFCDLG_VarForceDlg(CWnd* parent, int which, steeljp::MembDefRecord* record,
                                       codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, LanguageOf(context), FrameworkDialogPolicy()), which_(which), callerRecord_(record)
{
}

SHORT& VFCDLG_VarForceDlg::CaseField() const
{
    return which_ == 0 ? callerRecord_->varForceCaseY : callerRecord_->varForceCaseZ;
}

void VFCDLG_VarForceDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Radio(exchange, kFirstCaseRadio, caseChoice_);
}

void VFCDLG_VarForceDlg::TransferData(int toRecord)
{
    if (callerRecord_ == nullptr) return;
    if (toRecord == 0)
        caseChoice_ = CaseField();
    else if (caseChoice_ >= 0)
        CaseField() = static_cast<SHORT>(caseChoice_);
}

BOOL VFCDLG_VarForceDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    for (std::size_t i = 0; i < kCasePictures.size(); ++i) {
        moduleui::CreatePictureButton(pictures_[i], this, static_cast<UINT>(kCasePictures[i].controlId), kCasePictures[i].bitmapId);
        if (CWnd* control = GetDlgItem(kCasePictures[i].controlId)) control->EnableWindow(FALSE);
    }
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

void VFCDLG_VarForceDlg::OnOK()
{
    UpdateData(TRUE);
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace codeui
