// The page of a notch at a support: right-angled or inclined.
#pragma once

#include "common/timberfw/drw_common.h"
#include "common/timberfw/ec5_detail_input.h"

namespace timberfw {

class DRW_Cut : public DRW_Common {
public:
    DRW_Cut(const LangDllHolder* holder, EC5_NotchInput* part, CWnd* parent);

    void StoreData() override { *part_ = local_; }
    int IsCalcOn() override { return local_.Enabled ? 1 : 0; }
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    // The radio buttons of the case enable the slope length; the copy takes the case at the
    // next exchange.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void EnableSlope(bool enable);

    EC5_NotchInput local_;
    EC5_NotchInput* part_;
    CEdit edits_[3];
};

}  // namespace timberfw
