#include "common/timberfw/drw_common.h"

#include "common/timberfw/drw_ids.h"
#include "common/timberfw/timber_dialog_policy.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {

DRW_Common::DRW_Common(int templateId, CWnd* parent, const LangDllHolder* holder, int pictureId, int bitmapId)
    : CTRL_CDialog(templateId, parent, LanguageOf(holder), TimberDialogPolicy()), pictureId_(pictureId), bitmapId_(bitmapId)
{
}

BOOL DRW_Common::OnInitDialog()
{
    const BOOL result = CTRL_CDialog::OnInitDialog();
    SetPicture(bitmapId_);
    return result;
}

// The picture control lets go of the bitmap before the page deletes it.
DRW_Common::~DRW_Common()
{
    if (picture_.m_hWnd) picture_.SetBitmap(HBITMAP{});
}

void DRW_Common::SetPicture(int bitmapId)
{
    moduleui::MIcmOwnedBitmap loaded(LoadBitmap(ThisModule().Instance(), MAKEINTRESOURCE(bitmapId)));
    if (!picture_.m_hWnd) picture_.SubclassDlgItem(static_cast<UINT>(pictureId_), this);
    if (picture_.m_hWnd) picture_.SetBitmap(loaded.Get());
    bitmap_ = std::move(loaded);
}

BOOL DRW_Common::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == drw::kCheckOn && HIWORD(wParam) == BN_CLICKED) {
        UpdateData(TRUE);
        if (CWnd* parent = GetParent()) parent->SendMessage(drw::kPageChanged);
        return TRUE;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

void DRW_Common::BindPicture(CDataExchange* exchange)
{
    if (!picture_.m_hWnd) DDX_Control(exchange, pictureId_, picture_);
}

void DRW_Common::EnableControls(std::span<const int> ids, bool enable)
{
    for (const int id : ids) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
    }
}

void DRW_Common::ExchangeCheck(CDataExchange* exchange, bool& on)
{
    int state = on ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(exchange, drw::kCheckOn, state);
    if (exchange->m_bSaveAndValidate) on = state == BST_CHECKED;
}

}  // namespace timberfw
