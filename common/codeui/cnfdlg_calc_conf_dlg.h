// CNFDLG_CalcConfDlg: the calculation configuration of the module. It edits its caller's record
// directly: on-off options, a two-way choice, two values, the point count and the choice of an
// option entry the host offers; its points button opens the calculation points. The caller reads
// the record from the host before and writes it back after, whatever the run gave. The templates
// and controls are the module's profile (DialogProfiles::calcConfig).
#pragma once

#include <vector>

#include "common/codefw/calc_config_record.h"
#include "common/codefw/dialog_profiles.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "platform/ui/afxwin.h"

namespace codeui {

class CNFDLG_CalcConfDlg : public moduleui::CTRL_CDialog {
public:
    // variant 0: the profile's template of the code service; nonzero: its template of the manual
    // verification. record and context outlive the dialog.
    CNFDLG_CalcConfDlg(HWND parentWindow, codefw::CalcConfigRecord* record, codefw::ModuleContext* context,
                       int variant);
    ~CNFDLG_CalcConfDlg() override = default;

    // Modal, owned by parentWindow's window object when it has one; the modal result, 0 when
    // the dialog could not be shown.
    int Run();

    BOOL OnInitDialog() override;
    // The base's commands, then the points button opens the calculation points on the record's
    // points.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

    // 0: record to dialog; 1: dialog to record; the module's own part last.
    void TransferData(int toRecord);
    // A point count outside 2..1000 in the count edit becomes 3.
    void OnCountKillFocus();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    // The part of the record a module's dialog keeps beside the controls, as TransferData.
    virtual void TransferOwnData(int /*toRecord*/) {}

private:
    // Only the modal run above: the base's run by mode is not a way into this dialog.
    using moduleui::CTRL_CDialog::Run;
    bool Has(int controlId) const { return GetDlgItem(controlId) != nullptr; }
    // The entry box once the exchange has attached it; the template may lack it.
    bool HasEntryBox() const { return static_cast<bool>(entries_.GetSafeHwnd()); }
    void SetUpCount();
    void FillEntries();
    void LoadRecord();
    void SaveRecord();
    // The check boxes of the options, the report options apart.
    void ExchangeChecks(CDataExchange* exchange, bool reportOptions);
    void TransferChecks(int toRecord, bool reportOptions);
    void LoadEntry();
    void SaveEntry();
    LONG EntryGroup(int index) const;
    double& Value1Field(codefw::CalcConfigRecord& record) const;

    const codefw::CalcConfigProfile& profile_;
    HWND parentWindow_;
    codefw::CalcConfigRecord* record_;
    codefw::ModuleContext* context_;
    std::vector<int> checks_;  // in the order of the profile's check boxes
    int option13Choice_ = 0;   // the two-way choice
    double value2_ = 0.0;
    double value1_ = 0.0;
    CSpinButtonCtrl countSpin_;
    CEdit value2Edit_;
    CEdit value1Edit_;
    CComboBox entries_;
};

}  // namespace codeui
