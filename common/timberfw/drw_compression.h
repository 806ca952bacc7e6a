// The page of compression perpendicular to the grain under a loaded area.
#pragma once

#include "common/timberfw/drw_field_page.h"
#include "common/timberfw/ec5_detail_input.h"

namespace timberfw {

class DRW_Compression : public DRW_FieldPage<EC5_TransCompInput, 5> {
public:
    DRW_Compression(const LangDllHolder* holder, EC5_TransCompInput* part, CWnd* parent);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
};

}  // namespace timberfw
