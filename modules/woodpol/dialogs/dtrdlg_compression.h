// The page of compression perpendicular to the grain under a loaded area.
#pragma once

#include "common/moduleui/detail_field_page.h"
#include "modules/woodpol/dialogs/dtrdlg_common.h"
#include "modules/woodpol/host/pn_detail_data.h"

namespace woodpol {

class DTRDLG_Compression : public moduleui::DetailFieldPage<DTRDLG_Common, DTR_TransComp, 4> {
public:
    DTRDLG_Compression(const codefw::ModuleContext* context, DTR_TransComp* part, CWnd* parent);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
};

}  // namespace woodpol
