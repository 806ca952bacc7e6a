// The presentation's access to the host's results dialog.
#include "hostapi/fwc/results_presentation.h"

#include "platform/ui/cwnd.h"
#include "platform/ui/dialog_api.h"
#include "platform/ui/window_api.h"

void CALC_ResultsPresentationInterface::ShowObject(int control, const CString& text) const
{
    if (ResultsDialog == nullptr) return;
    if (CWnd* item = ResultsDialog->GetDlgItem(control)) item->SetWindowText(text);
}

// Each control found through the dialog's index of its children by number, which answers the
// first control with a number as ShowObject does; a control whose number an earlier control had
// is passed over.
void CALC_ResultsPresentationInterface::ShowObjects(const ControlText* texts, std::size_t count) const
{
    if (ResultsDialog == nullptr || texts == nullptr) return;
    const HWND dialog = ResultsDialog->GetSafeHwnd();
    for (std::size_t i = 0; i < count; ++i) {
        if (const HWND control = ::GetDlgItem(dialog, texts[i].control)) ::SetWindowText(control, texts[i].text->GetString());
    }
}
