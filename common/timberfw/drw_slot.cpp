#include "common/timberfw/drw_slot.h"

#include "common/timberfw/drw_ids.h"
#include "common/moduleui/kept_on_refusal.h"
#include "common/moduleui/radio_exchange.h"

namespace timberfw {
namespace {

using namespace drw;

constexpr int kWhenOn[] = {kRelativeRadio, kMetresRadio, kPositionsEdit, kSizesEdit, kPositionsLabel, kSizesLabel};
constexpr int kNever[] = {kMemberLengthEdit};
constexpr int kPositionMetres = 1;

}  // namespace

DRW_Slot::DRW_Slot(const LangDllHolder* holder, timbercommon::DTR_Openings* part, CWnd* parent)
    : DRW_Common(kSlotTemplate, parent, holder, kSlotPicture, kSlotBitmap), local_(*part), part_(part)
{
}

int DRW_Slot::PositionKind(int mode) const { return mode == kPositionMetres ? kLengthKind : kPlainList; }

BOOL DRW_Slot::OnInitDialog()
{
    const BOOL result = DRW_Common::OnInitDialog();
    for (const int label : {kPositionsLabel, kMemberLengthLabel, kSizesLabel}) SetUnitLabel(label, kLengthKind);
    SetDlgItemText(kPositionsEdit, ValueListText(local_.Positions, PositionKind(local_.PositionMode)).c_str());
    SetDlgItemText(kSizesEdit, ValueListText(local_.Sizes, kLengthKind).c_str());
    ShowOwnFields();
    EnableControls(kNever, false);
    UpdateData(FALSE);
    if (local_.PositionMode != 0)
        ShowMetresLabel();
    else
        ShowRelativeLabel();
    return result;
}

void DRW_Slot::DoDataExchange(CDataExchange* exchange)
{
    const moduleui::KeptOnRefusal kept(exchange, local_);
    DRW_Common::DoDataExchange(exchange);
    ExchangeMemberLength(exchange);
    bool on = (local_.Enabled & 0xFF) != 0;
    ExchangeCheck(exchange, on);
    if (exchange->m_bSaveAndValidate) local_.Enabled = (local_.Enabled & ~0xFF) | (on ? 1 : 0);
    moduleui::DDX_RadioKept(exchange, kRelativeRadio, local_.PositionMode);
    ExchangeOwnFields(exchange);
    BindPicture(exchange);
    if (exchange->m_bSaveAndValidate) {
        local_.Positions = ReadValueList(exchange, kPositionsEdit, PositionKind(local_.PositionMode));
        local_.Sizes = ReadValueList(exchange, kSizesEdit, kLengthKind);
    }
    EnableControls(kWhenOn, on);
    EnableControls(kNever, false);
    EnableOwnFields(on);
}

void DRW_Slot::ExchangeMemberLength(CDataExchange* exchange)
{
    DDX_Text(exchange, kMemberLengthEdit, local_.MemberLength);
}

BOOL DRW_Slot::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kRelativeRadio: ShowRelativeLabel(); return TRUE;
        case kMetresRadio: ShowMetresLabel(); return TRUE;
        default: break;
        }
    }
    return DRW_Common::OnCommand(wParam, lParam);
}

void DRW_Slot::ShowRelativeLabel()
{
    SetUnitLabel(kPositionsLabel, kPlainKind);
    SetDlgItemText(kPositionsLabel, "* L");
}

void DRW_Slot::ShowMetresLabel() { SetUnitLabel(kPositionsLabel, kLengthKind); }

}  // namespace timberfw
