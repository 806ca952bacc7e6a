#include "common/codeui/lledlg_load_level_dlg.h"

#include "common/codefw/picture_kind.h"
#include "common/codeui/picture_menu.h"
#include "common/codeui/shown_modal_run.h"

namespace codeui {

LLEDLG_LoadLevelDlg::LLEDLG_LoadLevelDlg(CWnd* parent, codefw::MembDefRecord* record, codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, context), parentWindow_(parent), callerRecord_(record), moduleContext_(context)
{
}

int LLEDLG_LoadLevelDlg::RunModal() { return RunShownModal(*this, kTemplateId, parentWindow_, moduleContext_); }

void LLEDLG_LoadLevelDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_PictureMenu(exchange, menu_, initialised_ != 0, selection_);
}

void LLEDLG_LoadLevelDlg::TransferData(int toRecord)
{
    if (callerRecord_ == nullptr) return;
    if (toRecord == 0)
        selection_ = callerRecord_->loadLevel;
    else if (selection_ >= 0)
        callerRecord_->loadLevel = selection_;
}

BOOL LLEDLG_LoadLevelDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    initialised_ = 1;
    AttachPictureMenu(menu_, *this, kMenuControl, kPictureLoadLevel);
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

// The message map skips the base's: F1 is not the module's context help here.
LRESULT LLEDLG_LoadLevelDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ICM_NOTIFY_DBLCLK) {
        OnOK();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void LLEDLG_LoadLevelDlg::OnOK()
{
    UpdateData(TRUE);
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace codeui
