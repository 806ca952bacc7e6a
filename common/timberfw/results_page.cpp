#include "common/timberfw/results_page.h"

#include "platform/ui/data_exchange.h"

namespace timberfw {

BOOL ResultsPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

EC5_Results* ResultsPage::FillingFrom(const CDataExchange* exchange) const
{
    return exchange->m_bSaveAndValidate ? nullptr : holder_;
}

void ResultsPage::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    if (deleteWithWindow_) delete this;
}

}  // namespace timberfw
