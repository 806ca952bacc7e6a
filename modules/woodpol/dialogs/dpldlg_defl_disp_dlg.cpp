#include "modules/woodpol/dialogs/dpldlg_defl_disp_dlg.h"

#include <iterator>

#include "common/codefw/module_record.h"
#include "modules/woodpol/definition/pn_own_limits.h"
#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"
#include "platform/ui/data_exchange.h"

namespace woodpol {
namespace {

// The framework's subjects of the final deflections about y and z.
constexpr int kPnDeflYSubject = 3;
constexpr int kPnDeflZSubject = 4;
constexpr UINT kPnDeflectionSketch = 1003;

// The controls of woodpol's own checks (pn_own_limits.h), in their order: each a switch and its
// limit.
struct PnOwnCheck {
    int check;
    int edit;
};
constexpr PnOwnCheck kPnOwnChecks[] = {
    {DPLDLG_DeflDispDlg::kResultantCheck, 2190},
    {2180, 2179},
    {2183, 2182},
};
static_assert(std::size(kPnOwnChecks) == std::size(kPnOwnLimits) && std::size(kPnOwnChecks) == 3);
constexpr int kPnResultant = 0;

}  // namespace

DPLDLG_DeflDispDlg::DPLDLG_DeflDispDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
    : OnStruct(record, kPnDeflectionProfile, parent, codeui::StructWorkingCopy(record), context)
{
}

// The limits take their unit and the third sketch its bitmap before the base loads the controls.
BOOL DPLDLG_DeflDispDlg::OnInitDialog()
{
    for (const PnOwnCheck& c : kPnOwnChecks) SetUnitType(c.edit, kDimensionless);
    moduleui::CreatePictureButton(instantPicture_, this, kInstantPicture, kPnDeflectionSketch);
    return DeflectionDlg::OnInitDialog();
}

void DPLDLG_DeflDispDlg::DoDataExchange(CDataExchange* exchange)
{
    DeflectionDlg::DoDataExchange(exchange);
    for (int i = 0; i < kOwnChecks; ++i) {
        DDX_Check(exchange, kPnOwnChecks[i].check, on_[i]);
        DDX_Control(exchange, kPnOwnChecks[i].edit, edits_[i]);
        DDX_FiniteUnitValue(exchange, kPnOwnChecks[i].edit, limit_[i]);
    }
}

// Every switch shows as set for any nonzero value and is stored as 0 or 1.
void DPLDLG_DeflDispDlg::TransferOwnFields(codefw::DefinitionRecord& record, int direction)
{
    MembDefRecord& r = codefw::RecordAs<MembDefRecord>(record);
    for (int i = 0; i < kOwnChecks; ++i) {
        const PnOwnLimit& c = kPnOwnLimits[i];
        if (direction == 1) {
            r.*c.on = on_[i] != 0 ? 1 : 0;
            r.*c.limit = limit_[i];
        } else {
            on_[i] = r.*c.on != 0 ? 1 : 0;
            limit_[i] = r.*c.limit;
        }
    }
}

BOOL DPLDLG_DeflDispDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        if (id == kDeflYCheck || id == kDeflZCheck) {
            OnAxisClicked(id);
            return TRUE;
        }
        if (id == kResultantCheck) {
            OnResultantClicked();
            return TRUE;
        }
    }
    return DeflectionDlg::OnCommand(wParam, lParam);
}

// A refused value stays on screen to be mended, and the switch clicked as it was.
void DPLDLG_DeflDispDlg::OnAxisClicked(int check)
{
    if (!ReadForClick(check)) return;
    if (LimitSwitch(kPnDeflYSubject) == 0 || LimitSwitch(kPnDeflZSubject) == 0) on_[kPnResultant] = 0;
    UpdateData(FALSE);
}

void DPLDLG_DeflDispDlg::OnResultantClicked()
{
    if (!ReadForClick(kResultantCheck)) return;
    if (on_[kPnResultant] != 0) LimitSwitch(kPnDeflYSubject) = LimitSwitch(kPnDeflZSubject) = 1;
    UpdateData(FALSE);
}

}  // namespace woodpol
