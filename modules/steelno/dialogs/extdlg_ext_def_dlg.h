// EXTDLG_ExtDefDlg: steelno's extended definition: the net-area factor, the partial factors
// gammaM1 and gammaM2, the Thermique switch, and the load types about y and z as two pictures
// that open the load type dialog when clicked. It edits the record it is given (the member
// definition dialog's copy): the values on OK, as typed; a load type at once, when its dialog
// writes it.
#pragma once

#include <array>
#include <vector>

#include "common/codeui/factor_switch_dlg.h"
#include "common/moduleui/micm.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

class EXTDLG_ExtDefDlg : public codeui::FactorSwitchDlg {
public:
    static constexpr int kTemplateId = 1011;
    static constexpr int kThermiqueCheck = 1014;
    static constexpr int kLoadTypePictureY = 1260;
    static constexpr int kLoadTypePictureZ = 1261;

    // record is the caller's and outlives the dialog.
    EXTDLG_ExtDefDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);

    // A click on a load type picture runs the load type dialog of its axis over the record and
    // shows the new type.
    LRESULT OnPictureClicked(WPARAM wParam) override;

private:
    bool HasRecord() const override { return record_ != nullptr; }
    std::vector<double*> FactorFields() override;
    LONG& SwitchField() override { return record_->params.Thermique; }
    void AttachPictures() override;
    // The load type picture of axis 0 (y) or 1 (z), as the record holds it.
    void ShowLoadType(int axis);

    std::array<moduleui::MIcm, 2> loadTypes_;  // y, z
    MembDefRecord* record_;
    codefw::ModuleContext* context_;
};

}  // namespace steelno
