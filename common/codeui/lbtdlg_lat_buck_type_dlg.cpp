#include "common/codeui/lbtdlg_lat_buck_type_dlg.h"

#include "common/codefw/picture_kind.h"
#include "common/codeui/picture_menu.h"

namespace codeui {

LBTDLG_LatBuckTypeDlg::LBTDLG_LatBuckTypeDlg(CWnd* parent, codefw::MembDefRecord* record,
                                             codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, context), parentWindow_(parent), callerRecord_(record)
{
}

void LBTDLG_LatBuckTypeDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    DDX_PictureMenu(exchange, menu_, initialised_ != 0, selection_);
}

void LBTDLG_LatBuckTypeDlg::TransferData(int toRecord)
{
    if (callerRecord_ == nullptr) return;
    if (toRecord == 0)
        selection_ = callerRecord_->latBuckType;
    else if (selection_ >= 0)
        callerRecord_->latBuckType = selection_;
}

BOOL LBTDLG_LatBuckTypeDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    initialised_ = 1;
    AttachPictureMenu(menu_, *this, kMenuControl, kPictureLatBuckType);
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

LRESULT LBTDLG_LatBuckTypeDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ICM_NOTIFY_DBLCLK) {
        OnOK();
        return 0;
    }
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

void LBTDLG_LatBuckTypeDlg::OnOK()
{
    UpdateData(TRUE);
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace codeui
