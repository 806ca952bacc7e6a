/*
 * Moves the opening's shape, heights and end distance between local_ and the controls, and enables
 * what the chosen shape uses. The heights go two separate ways: ShowOwnFields writes them as list
 * text, and ExchangeOwnFields only reads them back. local_.Shape must be current before
 * EnableOwnFields runs, because it decides both the heights' state and the picture.
 */
#include "modules/woodfr/dialogs/fr_drw_slot.h"

#include "common/moduleui/radio_exchange.h"
#include "common/timberfw/drw_ids.h"
#include "modules/woodfr/dialogs/fr_drw_ids.h"

namespace woodfr {
namespace {

using namespace drw;
using timberfw::drw::kLengthKind;
using timberfw::drw::kMemberLengthEdit;
using timberfw::drw::kSlotBitmap;

constexpr int kRectangular = 1;
constexpr int kWhenOn[] = {kRoundRadio, kRectangularRadio, kEndDistanceEdit, kEndDistanceLabel};
// Kept apart from kWhenOn because the heights depend on the shape as well as on the page being on.
constexpr int kHeights[] = {kHeightsEdit, kHeightsLabel};

}  // namespace

// The member length shows in the length unit its label names.
void DRW_Slot::ShowOwnFields()
{
    SetUnitType(kEndDistanceEdit, kLengthKind);
    SetUnitType(kMemberLengthEdit, kLengthKind);
    for (const int label : {kHeightsLabel, kEndDistanceLabel}) SetUnitLabel(label, kLengthKind);
    SetDlgItemText(kHeightsEdit, ValueListText(local_.Heights, kLengthKind).c_str());
}

void DRW_Slot::ExchangeMemberLength(CDataExchange* exchange)
{
    DDX_Control(exchange, kMemberLengthEdit, memberLength_);
    if (!exchange->m_bSaveAndValidate) DDX_UnitValue(exchange, kMemberLengthEdit, local_.MemberLength);
}

void DRW_Slot::ExchangeOwnFields(CDataExchange* exchange)
{
    DDX_Control(exchange, kEndDistanceEdit, endDistance_);
    DDX_FiniteUnitValue(exchange, kEndDistanceEdit, local_.EndDistance);
    moduleui::DDX_RadioKept(exchange, kRoundRadio, local_.Shape);
    // Read also while a round shape disables them.
    if (exchange->m_bSaveAndValidate) local_.Heights = ReadValueList(exchange, kHeightsEdit, kLengthKind);
}

void DRW_Slot::EnableOwnFields(bool on)
{
    EnableControls(kWhenOn, on);
    // With on true and Shape 0 the end distance stays enabled while the heights are disabled.
    EnableControls(kHeights, on && local_.Shape == kRectangular);
    SetPicture(local_.Shape == kRectangular ? kRectangularBitmap : kSlotBitmap);
}

BOOL DRW_Slot::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Other commands, and other notifications of these two radios, go on to the framework's page.
    if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == kRoundRadio || LOWORD(wParam) == kRectangularRadio)) {
        UpdateData(TRUE);
        return TRUE;
    }
    return timberfw::DRW_Slot::OnCommand(wParam, lParam);
}

}  // namespace woodfr
