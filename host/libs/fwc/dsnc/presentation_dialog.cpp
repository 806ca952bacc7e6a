// The presentation's access to the host's results dialog.
#include "hostapi/fwc/results_presentation.h"
#include "platform/ui/cwnd.h"

void CALC_ResultsPresentationInterface::ShowObject(int control, const CString& text) const
{
    if (ResultsDialog == nullptr) return;
    if (CWnd* item = ResultsDialog->GetDlgItem(control)) item->SetWindowText(text);
}
