// The page of the apex zone of a double tapered, curved or pitched cambered beam: the kind is
// chosen from a list, which sets the picture and the inputs the kind has.
#pragma once

#include "common/moduleui/detail_field_page.h"
#include "modules/woodpol/dialogs/dtrdlg_common.h"
#include "modules/woodpol/host/pn_detail_data.h"
#include "platform/ui/ccombobox.h"

namespace woodpol {

class DTRDLG_Curves : public moduleui::DetailFieldPage<DTRDLG_Common, DTR_Curves, 6> {
public:
    DTRDLG_Curves(const codefw::ModuleContext* context, DTR_Curves* part, CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillTypes();
    // A selected kind: its picture, and the page read.
    void OnTypeChanged();

    const codefw::ModuleContext* context_;
    CComboBox types_;
};

}  // namespace woodpol
