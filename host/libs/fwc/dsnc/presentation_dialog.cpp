// The presentation's access to the host's results dialog.
#include "hostapi/fwc/results_presentation.h"

#include <vector>

#include "platform/ui/cwnd.h"
#include "platform/ui/dialog_api.h"
#include "platform/ui/window_api.h"

void CALC_ResultsPresentationInterface::ShowObject(int control, const CString& text) const
{
    if (ResultsDialog == nullptr) return;
    if (CWnd* item = ResultsDialog->GetDlgItem(control)) item->SetWindowText(text);
}

// As ShowObject gives a number to the first control that has it, a control whose number an
// earlier control had is passed over.
void CALC_ResultsPresentationInterface::ShowObjects(const ControlText* texts, std::size_t count) const
{
    if (ResultsDialog == nullptr || texts == nullptr) return;
    std::vector<bool> shown(count, false);
    for (HWND child = ::GetWindow(ResultsDialog->GetSafeHwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const int control = ::GetDlgCtrlID(child);
        for (std::size_t i = 0; i < count; ++i) {
            if (texts[i].control != control || shown[i]) continue;
            ::SetWindowText(child, texts[i].text->GetString());
            shown[i] = true;
        }
    }
}
