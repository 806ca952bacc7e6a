// EXTDLG_ExtDefDlg: steelru's extended definition: the working-condition factors of the strength
// and stability checks, the net-area factor, the shear factor alfa and the pipe switch, and the
// moment diagrams about y and z as two pictures that open their choice when clicked. It edits the
// record it is given (the member-definition dialog's copy); the factors are stored as typed.
#pragma once

#include <vector>

#include "common/codeui/factor_switch_dlg.h"
#include "common/moduleui/micm.h"
#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {

class EXTDLG_ExtDefDlg : public codeui::FactorSwitchDlg {
public:
    static constexpr int kTemplateId = 11539;
    static constexpr int kPipeCheck = 2179;
    static constexpr int kMomentPictureY = 1011;
    static constexpr int kMomentPictureZ = 1012;

    // record is the caller's and outlives the dialog.
    EXTDLG_ExtDefDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);

    // A click on a moment picture runs its choice over the record and shows the new picture.
    LRESULT OnPictureClicked(WPARAM wParam) override;

private:
    bool HasRecord() const override { return record_ != nullptr; }
    std::vector<double*> FactorFields() override;
    LONG& SwitchField() override { return record_->IsPipe; }
    void AttachPictures() override;
    // A one-picture control showing value's picture of kind (the no-choice picture for a value
    // of kNoChoiceIndex or more); nothing when the dialog lacks the control.
    void SetupPicture(int controlId, int kind, SHORT value, moduleui::MIcm& control);

    moduleui::MIcm momentY_;
    moduleui::MIcm momentZ_;
    MembDefRecord* record_;
    codefw::ModuleContext* context_;
};

}  // namespace steelru
