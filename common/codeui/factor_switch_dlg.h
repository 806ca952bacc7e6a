// FactorSwitchDlg: a dialog of dimensionless factors in edits and one switch over fields of a
// record the caller owns. The fields show when it opens; on OK the factors are stored as typed
// and the switch as 0 or 1, and an exchange that fails (a factor that is no finite number) keeps
// it open with nothing stored. Its picture buttons, which open further dialogs, are the module's.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "platform/ui/cedit.h"

namespace codeui {

class FactorSwitchDlg : public moduleui::CTRL_CDialog {
public:
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 1: dialog to record, 0: record to dialog; nothing without a record.
    void TransferData(int direction);
    // A click on a picture button.
    virtual LRESULT OnPictureClicked(WPARAM wParam) = 0;

protected:
    // factorEdits: the edits in the order of FactorFields; all outlive the dialog.
    FactorSwitchDlg(int templateId, CWnd* parent, codefw::ModuleContext* context, std::span<const int> factorEdits,
                    int switchCheck);

    void DoDataExchange(CDataExchange* exchange) override;

    // The record's factors in the order of the edits and its switch; only asked with a record.
    virtual bool HasRecord() const = 0;
    virtual std::vector<double*> FactorFields() = 0;
    virtual LONG& SwitchField() = 0;
    // The picture buttons on opening, with a record.
    virtual void AttachPictures() = 0;
    // The language text a factor shows while it is negative (one the checks compute), which then
    // is never read back; 0: the factor is a plain number.
    virtual UINT NegativeFactorText(std::size_t /*index*/) const { return 0; }

    // The dialog's value of the factor at index (in the order of the edits).
    double& Factor(std::size_t index) { return factors_[index]; }
    codefw::ModuleContext* Context() const { return context_; }

private:
    void ExchangeFactor(CDataExchange* exchange, std::size_t index);

    codefw::ModuleContext* context_;
    std::span<const int> factorEdits_;
    int switchCheck_;
    std::vector<double> factors_;
    int switch_ = 0;
    std::vector<CEdit> edits_;
};

}  // namespace codeui
