#include "common/timberfw/drw_cut.h"

#include "common/timberfw/drw_ids.h"

namespace timberfw {
namespace {

using namespace drw;
using CutField = DRW_UnitField<EC5_NotchInput>;

constexpr CutField kCutFields[] = {
    {kXEdit, kLengthKind, kXLabel, &EC5_NotchInput::X},
    {kHeEdit, kSectionKind, kHeLabel, &EC5_NotchInput::He},
    {kSlopeEdit, kLengthKind, kSlopeLabel, &EC5_NotchInput::SlopeLength},
};
constexpr int kCutWhenOn[] = {kRightAngledRadio, kInclinedRadio, kXEdit, kHeEdit};
constexpr int kSlope[] = {kSlopeEdit, kSlopeLabel};

}  // namespace

DRW_Cut::DRW_Cut(const LangDllHolder* holder, EC5_NotchInput* part, CWnd* parent)
    : DRW_FieldPage(kCutTemplate, parent, holder, kCutPicture, kCutBitmap, part, kCutFields)
{
}

BOOL DRW_Cut::OnInitDialog()
{
    const BOOL result = DRW_FieldPage::OnInitDialog();
    if (local_.Case == kNotchRightAngled) EnableSlope(false);
    return result;
}

void DRW_Cut::DoDataExchange(CDataExchange* exchange)
{
    DRW_FieldPage::DoDataExchange(exchange);
    ExchangeFields(exchange, true);
    DDX_Radio(exchange, kRightAngledRadio, local_.Case);
    BindPicture(exchange);
    EnableControls(kCutWhenOn, local_.Enabled);
    EnableSlope(local_.Enabled && local_.Case == kNotchInclined);
}

BOOL DRW_Cut::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kRightAngledRadio: EnableSlope(false); return TRUE;
        case kInclinedRadio: EnableSlope(true); return TRUE;
        default: break;
        }
    }
    return DRW_FieldPage::OnCommand(wParam, lParam);
}

void DRW_Cut::EnableSlope(bool enable) { EnableControls(kSlope, enable); }

}  // namespace timberfw
