// The variable-force case of one axis of a member definition, a radio group beside five
// pictures of the cases. OK writes the caller's definition; Cancel leaves it as it was.
#pragma once

#include <array>

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/picture_button.h"

namespace codeui {

class VFCDLG_VarForceDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 1018;
    static constexpr int kFirstCaseRadio = 1064;
    static constexpr int kPictureCount = 5;

    // which 0: axis y (varForceCaseY), 1: axis z (varForceCaseZ). record is the caller's and
    // outlives the dialog.
    VFCDLG_VarForceDlg(CWnd* parent, int which, steeljp::MembDefRecord* record, codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // 1: the chosen case into the record (kept when no case is chosen); 0: the record's case.
    void TransferData(int toRecord);

    // The picture controls, for the caller's and the tests' readings.
    const moduleui::PictureButton& Picture(int index) const { return pictures_.at(static_cast<std::size_t>(index)); }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    SHORT& CaseField() const;

    int caseChoice_ = 0;
    int which_;
    std::array<moduleui::PictureButton, kPictureCount> pictures_;
    steeljp::MembDefRecord* callerRecord_;
};

}  // namespace codeui
