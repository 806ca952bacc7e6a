// The page of a notch at a support: right-angled or inclined.
#pragma once

#include "common/timberfw/drw_field_page.h"
#include "common/timberfw/ec5_detail_input.h"

namespace timberfw {

class DRW_Cut : public DRW_FieldPage<EC5_NotchInput, 3> {
public:
    DRW_Cut(const LangDllHolder* holder, EC5_NotchInput* part, CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    // The radio buttons of the case enable the slope length; the copy takes the case at the
    // next exchange.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void EnableSlope(bool enable);
};

}  // namespace timberfw
