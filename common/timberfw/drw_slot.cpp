#include "common/timberfw/drw_slot.h"

#include "common/timberfw/drw_ids.h"
#include "common/moduleui/detail_value_list.h"

namespace timberfw {
namespace {

using namespace drw;
using moduleui::FormatPlainNumber;
using moduleui::ReadPlainNumber;
using moduleui::SplitListText;

constexpr int kNoUnit = -1;
constexpr int kWhenOn[] = {kRelativeRadio, kMetresRadio, kPositionsEdit, kSizesEdit, kPositionsLabel, kSizesLabel};
constexpr int kNever[] = {kMemberLengthEdit};
constexpr int kPositionMetres = 1;

}  // namespace

DRW_Slot::DRW_Slot(const LangDllHolder* holder, timbercommon::DTR_Openings* part, CWnd* parent)
    : DRW_Common(kSlotTemplate, parent, holder, kSlotPicture, kSlotBitmap), local_(*part), part_(part)
{
}

int DRW_Slot::PositionKind(int mode) const { return mode == kPositionMetres ? kLengthKind : kNoUnit; }

BOOL DRW_Slot::OnInitDialog()
{
    const BOOL result = DRW_Common::OnInitDialog();
    for (const int label : {kPositionsLabel, kMemberLengthLabel, kSizesLabel}) SetUnitLabel(label, kLengthKind);
    SetDlgItemText(kPositionsEdit, FormatValue(local_.Positions, PositionKind(local_.PositionMode)).c_str());
    SetDlgItemText(kSizesEdit, FormatValue(local_.Sizes, kLengthKind).c_str());
    EnableControls(kNever, false);
    UpdateData(FALSE);
    if (local_.PositionMode != 0)
        ShowMetresLabel();
    else
        ShowRelativeLabel();
    return result;
}

std::string DRW_Slot::FormatValue(const std::vector<double>& values, int kind)
{
    std::string text;
    for (const double value : values) {
        if (!text.empty()) text += ' ';
        text += kind == kNoUnit ? FormatPlainNumber(value) : FormatValueWithUnit(kind, value);
    }
    return text;
}

std::vector<double> DRW_Slot::ReadList(int edit, int kind)
{
    CString text;
    GetDlgItemText(edit, text);
    std::vector<double> values;
    const bool plain = kind == kNoUnit || GetUnitService() == nullptr;
    for (const std::string& token : SplitListText(text.Str()))
        values.push_back(plain ? ReadPlainNumber(token) : ParseValueWithUnit(kind, token));
    return values;
}

void DRW_Slot::ReadLists()
{
    local_.Positions = ReadList(kPositionsEdit, PositionKind(local_.PositionMode));
    local_.Sizes = ReadList(kSizesEdit, kLengthKind);
}

void DRW_Slot::DoDataExchange(CDataExchange* exchange)
{
    DRW_Common::DoDataExchange(exchange);
    DDX_Text(exchange, kMemberLengthEdit, local_.MemberLength);
    bool on = (local_.Enabled & 0xFF) != 0;
    ExchangeCheck(exchange, on);
    if (exchange->m_bSaveAndValidate) local_.Enabled = (local_.Enabled & ~0xFF) | (on ? 1 : 0);
    DDX_Radio(exchange, kRelativeRadio, local_.PositionMode);
    BindPicture(exchange);
    if (exchange->m_bSaveAndValidate) ReadLists();
    EnableControls(kWhenOn, on);
    EnableControls(kNever, false);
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
