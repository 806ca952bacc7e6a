// The page of a notch at a support: on the supported or the opposite side, square or with a
// sloped transition of length Lb.
#pragma once

#include "common/moduleui/detail_field_page.h"
#include "modules/woodpol/dialogs/dtrdlg_common.h"
#include "modules/woodpol/host/pn_detail_data.h"

namespace woodpol {

class DTRDLG_Cut : public moduleui::DetailFieldPage<DTRDLG_Common, DTR_Cuts, 3> {
public:
    DTRDLG_Cut(const codefw::ModuleContext* context, DTR_Cuts* part, CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    // 1010 reads the page and shows the notch's picture; the case's radio buttons enable Lb
    // whatever the check box says.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowCutPicture();
    void EnableSlope(bool enable);
};

}  // namespace woodpol
