/*
 * Edits the openings as two text lists, positions and sizes, with a choice of relative or absolute
 * positions. The page works on local_, and StoreData copies that to the caller's part. The lists
 * are written to their controls at the start and parsed on each save. A click on a radio button
 * changes only the unit label: the numbers typed stay as they are and are taken in the new unit at
 * the next save.
 */
#include "modules/woodpol/dialogs/dtrdlg_slot.h"

#include "common/moduleui/kept_on_refusal.h"
#include "modules/woodpol/dialogs/dtrdlg_ids.h"
#include "platform/ui/data_exchange.h"

namespace woodpol {
namespace {

using namespace dtrdlg;

constexpr int kSlotWhenOn[] = {kPositionsEdit, kSizesEdit, kPositionsLabel, kSizesLabel, kRelativeRadio, kAbsoluteRadio};
constexpr int kSlotNever[] = {kMemberLengthEdit};

}  // namespace

// part is copied at once, so it must not be null, and it has to outlive the page for StoreData.
DTRDLG_Slot::DTRDLG_Slot(const codefw::ModuleContext* context, timbercommon::DTR_Openings* part, CWnd* parent)
    : DTRDLG_Common(kSlotTemplate, context, parent, kCheckOn, kSlotPicture, kSlotBitmap), local_(*part), part_(part)
{
}

int DTRDLG_Slot::PositionKind() const { return local_.PositionMode != 0 ? kLengthKind : kPlainKind; }

BOOL DTRDLG_Slot::OnInitDialog()
{
    const BOOL result = DTRDLG_Common::OnInitDialog();
    SetUnitType(kMemberLengthEdit, kLengthKind);
    SetUnitLabel(kSizesLabel, kSectionKind);
    SetUnitLabel(kMemberLengthLabel, kLengthKind);
    UpdateData(FALSE);
    // The exchange only reads the two lists, so their text is put in here.
    SetDlgItemText(kPositionsEdit, ValueListText(local_.Positions, PositionKind()).c_str());
    SetDlgItemText(kSizesEdit, ValueListText(local_.Sizes, kSectionKind).c_str());
    EnableControls(kSlotNever, false);
    if (local_.PositionMode != 0)
        ShowAbsoluteUnit();
    else
        ShowRelativeUnit();
    return result;
}

// The member length is shown, never read back: its display rounds it. A refused list leaves the
// whole copy as it was.
void DTRDLG_Slot::DoDataExchange(CDataExchange* exchange)
{
    // Stands before the first change to local_, so that a list refused further down also undoes
    // the new PositionMode.
    const moduleui::KeptOnRefusal kept(exchange, local_);
    DTRDLG_Common::DoDataExchange(exchange);
    DDX_Control(exchange, kMemberLengthEdit, lengthEdit_);
    if (!exchange->m_bSaveAndValidate) DDX_UnitValue(exchange, kMemberLengthEdit, local_.MemberLength);
    bool on = local_.Enabled != 0;
    ExchangeCheck(exchange, on);
    int mode = local_.PositionMode != 0 ? 1 : 0;
    DDX_Radio(exchange, kRelativeRadio, mode);
    BindPicture(exchange);
    if (exchange->m_bSaveAndValidate) {
        // The mode has to be stored before the positions are read, since PositionKind looks at it:
        // 1 reads them as lengths, 0 as plain numbers.
        if (mode >= 0) local_.PositionMode = mode;
        std::vector<double> positions = ReadValueList(exchange, kPositionsEdit, PositionKind());
        std::vector<double> sizes = ReadValueList(exchange, kSizesEdit, kSectionKind);
        local_.Positions = std::move(positions);
        local_.Sizes = std::move(sizes);
        local_.Enabled = on ? 1 : 0;
    }
    EnableControls(kSlotWhenOn, on);
}

BOOL DTRDLG_Slot::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kRelativeRadio: ShowRelativeUnit(); return TRUE;
        case kAbsoluteRadio: ShowAbsoluteUnit(); return TRUE;
        default: break;
        }
    }
    return DTRDLG_Common::OnCommand(wParam, lParam);
}

void DTRDLG_Slot::ShowRelativeUnit()
{
    SetUnitLabel(kPositionsLabel, kPlainKind);
    // Set after the unit label, so that this text is the one that remains.
    SetDlgItemText(kPositionsLabel, kRelativeUnitText);
}

void DTRDLG_Slot::ShowAbsoluteUnit() { SetUnitLabel(kPositionsLabel, kLengthKind); }

}  // namespace woodpol
