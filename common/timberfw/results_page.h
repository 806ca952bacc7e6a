// The base of the modeless results pages of a timber member: a dialog over the results holder
// that created it, filled from the holder at every data exchange toward its controls (the first
// during its initialisation). Once its window exists the page frees itself when the window is
// destroyed; before that its creator owns it.
#pragma once

#include "platform/ui/afxwin.h"

namespace timberfw {

class EC5_Results;

class ResultsPage : public CDialog {
public:
    void DeleteWithWindow() { deleteWithWindow_ = true; }

    BOOL OnInitDialog() override;

protected:
    // holder is not owned and outlives the page's window.
    explicit ResultsPage(EC5_Results* holder) : holder_(holder) {}

    // The holder, when data go toward the controls; null when data are saved (the pages edit
    // nothing) or without a holder.
    EC5_Results* FillingFrom(const CDataExchange* exchange) const;
    void PostNcDestroy() override;

private:
    EC5_Results* holder_;
    bool deleteWithWindow_ = false;
};

}  // namespace timberfw
