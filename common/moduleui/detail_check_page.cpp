/*
 * Handles a page's check box, its picture and its lists of values. A click first reads the
 * controls through UpdateData and only then sends kDetailPageChanged, so the parent finds the
 * page's values up to date. The page owns the bitmap while the static control merely shows it,
 * which is why the control is given another bitmap, or none, before the old one is deleted.
 */
#include "common/moduleui/detail_check_page.h"

#include <utility>

#include "common/moduleui/detail_value_list.h"
#include "common/moduleui/module_ui_identity.h"
#include "platform/ui/data_exchange.h"
#include "platform/resources/resources.h"

namespace moduleui {

DetailCheckPage::DetailCheckPage(int templateId, CWnd* parent, const modulecore::LanguageLibrary* library,
                                 const DialogPolicy& policy, int checkId, int pictureId, int bitmapId)
    : CTRL_CDialog(templateId, parent, library, policy), checkId_(checkId), pictureId_(pictureId), bitmapId_(bitmapId)
{
}

// The picture control lets go of the bitmap before the page deletes it.
DetailCheckPage::~DetailCheckPage()
{
    if (picture_.m_hWnd) picture_.SetBitmap(HBITMAP{});
}

BOOL DetailCheckPage::OnInitDialog()
{
    const BOOL result = CTRL_CDialog::OnInitDialog();
    SetPicture(bitmapId_);
    return result;
}

HINSTANCE DetailCheckPage::PictureModule() const { return GetModuleHandle(GetModuleDllName()); }

void DetailCheckPage::SetPicture(int bitmapId)
{
    const HINSTANCE module = PictureModule();
    // A module that is not loaded or a missing bitmap gives an empty handle, which clears the
    // picture.
    MIcmOwnedBitmap loaded(module != nullptr ? LoadBitmap(module, MAKEINTRESOURCE(bitmapId)) : HBITMAP{});
    if (!picture_.m_hWnd) picture_.SubclassDlgItem(static_cast<UINT>(pictureId_), this);
    if (picture_.m_hWnd) picture_.SetBitmap(loaded.Get());
    // Must come last: the assignment frees the earlier bitmap, which the control has shown until
    // the line above.
    bitmap_ = std::move(loaded);
}

BOOL DetailCheckPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == checkId_ && HIWORD(wParam) == BN_CLICKED) {
        // A refused value undoes the click, so the parent has no change to hear of; the command
        // counts as handled either way.
        if (ReadForClick(checkId_))
            if (CWnd* parent = GetParent()) parent->SendMessage(kDetailPageChanged);
        return TRUE;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

void DetailCheckPage::BindPicture(CDataExchange* exchange)
{
    // SetPicture attaches the same member, so whichever runs first does it and the other skips.
    if (!picture_.m_hWnd) DDX_Control(exchange, pictureId_, picture_);
}

void DetailCheckPage::EnableControls(std::span<const int> ids, bool enable)
{
    for (const int id : ids) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
    }
}

void DetailCheckPage::ExchangeCheck(CDataExchange* exchange, bool& on) const
{
    int state = on ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(exchange, checkId_, state);
    // Only BST_CHECKED counts as on; an indeterminate box reads as off.
    if (exchange->m_bSaveAndValidate) on = state == BST_CHECKED;
}

std::string DetailCheckPage::ValueListText(const std::vector<double>& values, int kind)
{
    // kDimensionless is not below 0, so it still takes the service's format; 1200 and 2400 as a
    // plain list give "1200 2400".
    const bool plain = kind < 0 || GetUnitService() == nullptr;
    std::string text;
    for (const double value : values) {
        if (!text.empty()) text += ' ';
        text += plain ? FormatPlainNumber(value) : FormatValueWithUnit(kind, value);
    }
    return text;
}

std::vector<double> DetailCheckPage::ReadValueList(CDataExchange* exchange, int edit, int kind)
{
    // With a unit of 10 stored ones "12 24" reads as 120 and 240; kinds of 0 or less never ask the
    // service.
    return ReadNumberList(exchange, edit, kind <= kDimensionless ? 1.0 : UnitScale(kind));
}

}  // namespace moduleui
