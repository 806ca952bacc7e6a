/*
 * Lets one edit show either a number or a text that stands for a negative factor; the sign of the
 * value on entry picks the path.
 */
#include "common/codeui/factor_exchange.h"

#include "platform/ui/data_exchange.h"

namespace codeui {

void DDX_NonNegativeFactor(moduleui::CTRL_CDialog& dialog, CDataExchange* exchange, int editId, CEdit& edit,
                           double& value, const std::string& negativeText)
{
    if (value >= 0.0) {
        DDX_Control(exchange, editId, edit);
        dialog.DDX_FiniteUnitValue(exchange, editId, value);
        return;
    }
    // The edit may hold the text now, which must not be parsed as a number.
    if (exchange->m_bSaveAndValidate) return;
    DDX_Control(exchange, editId, edit);
    if (!negativeText.empty()) edit.SetWindowText(negativeText.c_str());
}

void SetUserFactor(moduleui::CTRL_CDialog& dialog, int editId, double& value)
{
    // Must be read before value is overwritten.
    const bool showedText = value < 0.0;
    value = 1.0;
    if (!showedText) return;
    std::string text;
    dialog.FormatUnitValue(moduleui::CTRL_CDialog::kDimensionless, value, text);
    dialog.SetDlgItemText(editId, text.c_str());
}

}  // namespace codeui
