// EXTDLG_ExtDefDlg: the net-section reduction factors of a member definition (area, modulus
// about y and z) and the eccentric-connection and pipe switches. OK writes the caller's record;
// a factor that is not above 0 is stored as 1.0.
#pragma once

#include <array>

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "platform/ui/cedit.h"

namespace codeui {

class EXTDLG_ExtDefDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 11539;

    // record is the caller's and outlives the dialog.
    EXTDLG_ExtDefDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context);
    ~EXTDLG_ExtDefDlg() override = default;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // 1: dialog to record, 0: record to dialog.
    void TransferData(int direction);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    static constexpr std::size_t kFactorCount = 3;

    std::array<double, kFactorCount> factors_{1.0, 1.0, 1.0};  // area, modulus y, modulus z
    int eccentricity_ = 0;
    int isPipe_ = 0;
    std::array<CEdit, kFactorCount> factorEdits_;
    steeljp::MembDefRecord* callerRecord_;
};

}  // namespace codeui
