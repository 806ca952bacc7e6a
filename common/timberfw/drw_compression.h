// The page of compression perpendicular to the grain under a loaded area.
#pragma once

#include "common/timberfw/drw_common.h"
#include "common/timberfw/ec5_detail_input.h"

namespace timberfw {

class DRW_Compression : public DRW_Common {
public:
    DRW_Compression(const LangDllHolder* holder, EC5_TransCompInput* part, CWnd* parent);

    void StoreData() override { *part_ = local_; }
    int IsCalcOn() override { return local_.Enabled ? 1 : 0; }
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    EC5_TransCompInput local_;
    EC5_TransCompInput* part_;
    CEdit edits_[5];
};

}  // namespace timberfw
