#include "modules/steeljp/dialogs/extdlg_ext_def_dlg.h"

#include "common/codeui/framework_dialog_policy.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

constexpr int kFactorEdits[] = {1259, 1260, 1263};  // area, modulus y, modulus z
constexpr int kEccentricityCheck = 2180;
constexpr int kPipeCheck = 2179;

// The record's factors in the order of the edits.
std::array<double*, 3> Factors(steeljp::MembDefRecord& record)
{
    return {&record.netAreaFactor, &record.netModulusFactorY, &record.netModulusFactorZ};
}

}  // namespace

EXTDLG_ExtDefDlg::EXTDLG_ExtDefDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, LanguageOf(context), FrameworkDialogPolicy()), callerRecord_(record)
{
}

BOOL EXTDLG_ExtDefDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    for (int id : kFactorEdits) SetUnitType(id, kDimensionless);
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

void EXTDLG_ExtDefDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    for (std::size_t i = 0; i < kFactorCount; ++i) {
        DDX_Control(exchange, kFactorEdits[i], factorEdits_[i]);
        DDX_FiniteUnitValue(exchange, kFactorEdits[i], factors_[i]);
    }
    DDX_Check(exchange, kEccentricityCheck, eccentricity_);
    DDX_Check(exchange, kPipeCheck, isPipe_);
}

// A switch shows as set for any nonzero value; a check box stores 0 or 1.
void EXTDLG_ExtDefDlg::TransferData(int direction)
{
    if (callerRecord_ == nullptr) return;
    steeljp::MembDefRecord& record = *callerRecord_;
    const std::array<double*, kFactorCount> fields = Factors(record);
    if (direction == 1) {
        for (std::size_t i = 0; i < kFactorCount; ++i) *fields[i] = factors_[i];
        record.eccentricity = eccentricity_ != 0 ? 1 : 0;
        record.isPipe = isPipe_ != 0 ? 1 : 0;
        return;
    }
    for (std::size_t i = 0; i < kFactorCount; ++i) factors_[i] = *fields[i];
    eccentricity_ = record.eccentricity != 0 ? 1 : 0;
    isPipe_ = record.isPipe != 0 ? 1 : 0;
}

// A factor that is not above 0 (zero or negative) means no reduction; a text that is no finite
// number keeps the dialog open with nothing stored.
void EXTDLG_ExtDefDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    if (callerRecord_ != nullptr) {
        for (double* factor : Factors(*callerRecord_))
            if (!(*factor > 0.0)) *factor = 1.0;
    }
    CDialog::OnOK();
}

}  // namespace codeui
