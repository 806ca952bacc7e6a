// EXTDLG_ExtDefDlg: steeluk's extended definition: the moment factors my and mz with their cases
// as two pictures that open the moment-factor chooser, the net-area and net-shear-area ratios,
// and the Thermique switch. It edits the record it is given (the member-definition dialog's
// copy): the values on OK, as typed; a case and its factor at once, when the chooser was shown or
// the user's factor took over.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "common/codeui/factor_switch_dlg.h"
#include "common/moduleui/micm.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

class EXTDLG_ExtDefDlg : public codeui::FactorSwitchDlg {
public:
    static constexpr int kTemplateId = 11984;
    static constexpr int kThermiqueCheck = 1014;
    static constexpr int kFactorEditY = 2105;
    static constexpr int kFactorEditZ = 1971;
    static constexpr int kCasePictureY = 1250;
    static constexpr int kCasePictureZ = 1164;

    // record is the caller's and outlives the dialog.
    EXTDLG_ExtDefDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);

    // A click on a case picture runs the chooser of its factor over the record and shows the new
    // case and factor.
    LRESULT OnPictureClicked(WPARAM wParam) override;
    // The focus on a factor's edit switches its case to the user's factor.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool HasRecord() const override { return record_ != nullptr; }
    std::vector<double*> FactorFields() override;
    LONG& SwitchField() override { return record_->params.Thermique; }
    void AttachPictures() override;
    UINT NegativeFactorText(std::size_t index) const override;
    void OnFactorFocus(std::size_t factor);

    std::array<moduleui::MIcm, 2> cases_;  // my, mz
    MembDefRecord* record_;
};

}  // namespace steeluk
