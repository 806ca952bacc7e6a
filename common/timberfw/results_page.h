// The base of the modeless results pages of a timber member: a dialog over the results holder
// that created it, filled from the holder at every data exchange toward its controls (the first
// during its initialisation). The page holds a reference on the results object that owns the
// holder, so the holder lives as long as the page. Once its window exists the page frees itself
// (and its reference) when the window is destroyed; before that its creator owns it.
#pragma once

#include "platform/com/comptr.h"
#include "platform/ui/afxwin.h"

struct IQDsnMembRes;

namespace timberfw {

class EC5_Results;

class ResultsPage : public CDialog {
public:
    void DeleteWithWindow() { deleteWithWindow_ = true; }

    BOOL OnInitDialog() override;

protected:
    // holder is owned by owner, on which the page holds a reference; without an owner the
    // holder must outlive the page.
    ResultsPage(EC5_Results* holder, IQDsnMembRes* owner);
    ~ResultsPage() override;

    // The holder, when data go toward the controls; null when data are saved (the pages edit
    // nothing) or without a holder.
    EC5_Results* FillingFrom(const CDataExchange* exchange) const;
    void PostNcDestroy() override;

private:
    platform::ComPtr<IQDsnMembRes> owner_;
    EC5_Results* holder_;
    bool deleteWithWindow_ = false;
};

}  // namespace timberfw
