/*
 * Fills a results page while its dialog initialises and, once DeleteWithWindow was called, deletes
 * it after its window is gone.
 */
#include "common/timberfw/results_page.h"

#include "hostapi/iqdsn_memb_res.h"
#include "platform/ui/data_exchange.h"

namespace timberfw {

ResultsPage::ResultsPage(EC5_Results* holder, IQDsnMembRes* owner) : owner_(owner), holder_(holder) {}

ResultsPage::~ResultsPage() = default;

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
    // Has to stay the last statement, because no member may be touched after it.
    if (deleteWithWindow_) delete this;
}

}  // namespace timberfw
