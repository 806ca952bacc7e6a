// DPLDLG_DeflDispDlg: woodpol's serviceability checks, the framework's deflection dialog on
// template 11598 with three more checks: the final deflections about y and z (2155/2154,
// 2158/2157), of the resultant (2191/2190), the instantaneous deflections about y and z
// (2180/2179, 2183/2182) and the displacements in x and y (2164/2163, 2167/2166), each a switch
// with its limit L / n; the chord option 2159 and the camber 2169 with its mode and values. The
// resultant is checked only with both axes: switching it on switches y and z on, switching y or
// z off switches it off. Three sketches: 2152 and 3171 (deflection), 2161 (displacement). OK
// writes the opener's record; Cancel keeps it.
#pragma once

#include "common/codeui/deflection_dlg.h"
#include "common/codeui/struct_caller.h"
#include "common/moduleui/picture_button.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "platform/ui/cedit.h"

namespace woodpol {

class DPLDLG_DeflDispDlg final : public codeui::OnStruct<MembDefRecord, codeui::DeflectionDlg> {
public:
    static constexpr int kTemplateId = 11598;
    static constexpr int kDeflYCheck = 2155;
    static constexpr int kDeflZCheck = 2158;
    static constexpr int kResultantCheck = 2191;
    static constexpr int kInstantPicture = 3171;

    // record is the opener's (null: the struct's defaults, nothing is handed back) and outlives
    // the dialog.
    DPLDLG_DeflDispDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void TransferOwnFields(codefw::DefinitionRecord& record, int direction) override;

private:
    // The checks the framework's dialog does not know: resultant, instantaneous y and z.
    static constexpr int kOwnChecks = 3;

    void OnAxisClicked(int check);
    void OnResultantClicked();

    int on_[kOwnChecks] = {};
    double limit_[kOwnChecks] = {};
    CEdit edits_[kOwnChecks];
    moduleui::PictureButton instantPicture_;
};

}  // namespace woodpol
