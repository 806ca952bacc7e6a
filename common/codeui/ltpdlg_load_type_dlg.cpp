/*
 * Shows the load type in a picture menu and edits the caller's record directly, without a working
 * copy. Opening copies the field to selection_ and then to the menu; OnOK goes back the same way,
 * so nothing is written unless the dialog is accepted.
 */
#include "common/codeui/ltpdlg_load_type_dlg.h"

#include "common/codefw/picture_kind.h"
#include "common/codeui/code_name_caption.h"
#include "common/codeui/picture_menu.h"
#include "common/codeui/shown_modal_run.h"

namespace codeui {

LTPDLG_LoadTypeDlg::LTPDLG_LoadTypeDlg(CWnd* parent, codefw::MembDefRecord* record, codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, context), parentWindow_(parent), callerRecord_(record), moduleContext_(context)
{
}

int LTPDLG_LoadTypeDlg::RunModal() { return RunShownModal(*this, kTemplateId, parentWindow_, moduleContext_); }

void LTPDLG_LoadTypeDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_PictureMenu(exchange, menu_, initialised_ != 0, selection_);
}

void LTPDLG_LoadTypeDlg::TransferData(int toRecord)
{
    // Without a record the dialog still works, but selection_ keeps its value and OK stores
    // nothing.
    if (callerRecord_ == nullptr) return;
    if (toRecord != 0) {
        if (selection_ >= 0) callerRecord_->loadType = selection_;
        return;
    }
    selection_ = callerRecord_->loadType;
    // With latBuckType 1 a stored type 3 shows as 1, and with latBuckType 2 it shows as 3. The
    // record keeps its 3 until OK writes the selection back.
    if (callerRecord_->latBuckType == 1 && selection_ >= 2) selection_ = 1;
}

// No module icon: only the caption takes the code name.
BOOL LTPDLG_LoadTypeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AppendCodeNameToCaption(*this);
    initialised_ = 1;
    AttachPictureMenu(menu_, *this, kMenuControl, kPictureLoadType);
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

// The message map skips the base's: F1 is not the module's context help here.
LRESULT LTPDLG_LoadTypeDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ICM_NOTIFY_DBLCLK) {
        OnOK();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void LTPDLG_LoadTypeDlg::OnOK()
{
    UpdateData(TRUE);
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace codeui
