// woodfr's page of compression perpendicular to the grain: one loaded area by the bearing
// formula, or loaded areas whose load spreads over an effective contact length, on one face or on
// both. The fields that count and the case picture follow the arrangement; the end distance of
// the opposite area counts only in a section deeper than 2.5 times its width at mid-length.
#pragma once

#include "common/timberfw/drw_field_page.h"
#include "common/timberfw/ec5_detail_input.h"

namespace timberfw {
class EC5_DetailChecks;
}

namespace woodfr {

class DRW_Compression : public timberfw::DRW_FieldPage<timberfw::EC5_TransCompInput, 6> {
public:
    // checks give the member's section at mid-length (none: not a tall section).
    DRW_Compression(const timberfw::LangDllHolder* holder, timberfw::EC5_TransCompInput* part,
                    const timberfw::EC5_DetailChecks* checks, CWnd* parent);

    BOOL OnInitDialog() override;
    bool TallSection() const { return tallSection_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    // A case radio reads the page, which enables its fields and shows its picture anew.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void EnableInputs(bool on);
    int CasePicture() const;

    bool tallSection_;
};

}  // namespace woodfr
