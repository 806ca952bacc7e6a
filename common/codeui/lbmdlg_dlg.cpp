#include "common/codeui/lbmdlg_dlg.h"

#include "common/codefw/picture_kind.h"
#include "common/codeui/picture_menu.h"

namespace codeui {

LBMDLG_Dlg::LBMDLG_Dlg(CWnd* parent, int which, codefw::MembDefRecord* record, codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, context), parentWindow_(parent), callerRecord_(record), which_(which)
{
}

SHORT& LBMDLG_Dlg::Field() const { return which_ == 0 ? callerRecord_->lbmType1 : callerRecord_->lbmType2; }

void LBMDLG_Dlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    DDX_PictureMenu(exchange, menu_, initialised_ != 0, selection_);
}

void LBMDLG_Dlg::TransferData(int toRecord)
{
    if (callerRecord_ == nullptr) return;
    if (toRecord == 0) {
        selection_ = Field() >= codefw::kNoChoiceIndex ? SHORT{0} : Field();
        return;
    }
    if (selection_ >= 0) Field() = selection_;
}

BOOL LBMDLG_Dlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    initialised_ = 1;
    AttachPictureMenu(menu_, *this, kMenuControl, kPictureLatBuckMethod);
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

LRESULT LBMDLG_Dlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ICM_NOTIFY_DBLCLK) {
        OnOK();
        return 0;
    }
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

void LBMDLG_Dlg::OnOK()
{
    UpdateData(TRUE);
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace codeui
