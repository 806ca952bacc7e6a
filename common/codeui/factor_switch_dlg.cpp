/*
 * Runs a dialog of factors and one switch whose storage a derived class supplies through
 * HasRecord, FactorFields and SwitchField. TransferData copies between those fields and the
 * dialog's own values, and DoDataExchange copies between the values and the controls. A factor is
 * known by its position alone, which has to mean the same in the edits, the values and the fields.
 */
#include "common/codeui/factor_switch_dlg.h"

#include <string>

#include "common/codeui/factor_exchange.h"
#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/micm.h"
#include "platform/ui/data_exchange.h"

namespace codeui {

// Both vectors take their size from factorEdits, so an index valid for one is valid for all. The
// span does not own the ids.
FactorSwitchDlg::FactorSwitchDlg(int templateId, CWnd* parent, codefw::ModuleContext* context,
                                 std::span<const int> factorEdits, int switchCheck)
    : CTRL_CDialog(templateId, parent, LanguageOf(context), FrameworkDialogPolicy()),
      context_(context),
      factorEdits_(factorEdits),
      switchCheck_(switchCheck),
      factors_(factorEdits.size(), 1.0),
      edits_(factorEdits.size())
{
}

BOOL FactorSwitchDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    for (int id : factorEdits_) SetUnitType(id, kDimensionless);
    if (HasRecord()) AttachPictures();
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

void FactorSwitchDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    for (std::size_t i = 0; i < factorEdits_.size(); ++i) ExchangeFactor(exchange, i);
    DDX_Check(exchange, switchCheck_, switch_);
}

void FactorSwitchDlg::ExchangeFactor(CDataExchange* exchange, std::size_t index)
{
    const UINT negativeText = NegativeFactorText(index);
    if (negativeText == 0) {
        DDX_Control(exchange, factorEdits_[index], edits_[index]);
        DDX_FiniteUnitValue(exchange, factorEdits_[index], factors_[index]);
        return;
    }
    std::string text;
    // The text is fetched only when it is about to be shown. A nonzero result of LoadResString
    // counts as failure and leaves the text empty, as does a missing context.
    if (factors_[index] < 0.0 && !exchange->m_bSaveAndValidate && context_ != nullptr &&
        context_->LoadResString(negativeText, text) != 0)
        text.clear();
    DDX_NonNegativeFactor(*this, exchange, factorEdits_[index], edits_[index], factors_[index], text);
}

// A switch shows as set for any nonzero value; the check box stores 0 or 1.
void FactorSwitchDlg::TransferData(int direction)
{
    if (!HasRecord()) return;
    const std::vector<double*> fields = FactorFields();
    if (direction == 1) {
        // Stops at the shorter list: with three edits and two fields, the third value is not
        // stored.
        for (std::size_t i = 0; i < fields.size() && i < factors_.size(); ++i) *fields[i] = factors_[i];
        SwitchField() = switch_ != 0 ? 1 : 0;
        return;
    }
    for (std::size_t i = 0; i < fields.size() && i < factors_.size(); ++i) factors_[i] = *fields[i];
    switch_ = SwitchField() != 0 ? 1 : 0;
}

LRESULT FactorSwitchDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT) return OnPictureClicked(wParam);
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

void FactorSwitchDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace codeui
