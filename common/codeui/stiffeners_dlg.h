// StiffenersDlg: the stiffeners of a member definition: their positions along the member as one
// line of numbers, lengths (in the display length unit) or relative positions, and the module's
// stiffener option. OK writes the caller's definition; Cancel leaves it as it was. F1 gets the
// default handling. The module's profile names the template and controls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/codefw/definition_record.h"
#include "common/codefw/dialog_profiles.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"

namespace codeui {

class StiffenersDlg : public moduleui::CTRL_CDialog {
public:
    // profile and record (the caller's, edited in place on OK) outlive the dialog; no record: the
    // dialog edits nothing.
    StiffenersDlg(const codefw::StiffenersProfile& profile, CWnd* parent, codefw::DefinitionRecord* record,
                  codefw::ModuleContext* context);

    // The modal run's result.
    int RunModal() { return Run(1); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // 1: the dialog into the record; 0: the record into the dialog.
    void TransferData(int toRecord);
    // The positions' unit becomes the member length or none; the typed numbers stay as they are.
    void OnAbsolute();
    void OnRelative();

protected:
    // For a caller that keeps the definition outside a record: own is its copy, which OK hands
    // to Deliver.
    StiffenersDlg(const codefw::StiffenersProfile& profile, CWnd* parent, std::unique_ptr<codefw::DefinitionRecord> own,
                  codefw::ModuleContext* context);

    void DoDataExchange(CDataExchange* exchange) override;
    virtual void Deliver(const codefw::DefinitionRecord&) {}

private:
    // The stored value of one shown unit: one display length unit for lengths, 1 for relative
    // positions (and when the host cannot convert).
    double PositionScale(bool relative);
    std::string FormatPositions(const std::vector<double>& positions, bool relative);

    const codefw::StiffenersProfile& profile_;
    int relativeChoice_ = 0;
    int stiffenerOption_ = 1;
    CEdit positionsEdit_;
    std::unique_ptr<codefw::DefinitionRecord> own_;
    codefw::DefinitionRecord* record_;
};

}  // namespace codeui
