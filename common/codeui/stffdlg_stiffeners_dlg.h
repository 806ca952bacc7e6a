// The stiffeners of a member definition: their positions along the member as one line of
// numbers, lengths (in the display length unit) or relative positions, and the stiffener option.
// OK writes the caller's definition; Cancel leaves it as it was. F1 gets the default handling.
#pragma once

#include <string>
#include <vector>

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"

namespace codeui {

class STFFDLG_StiffenersDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 3174;
    static constexpr int kLengthsRadio = 2142;  // first of the group; 2143 relative positions
    static constexpr int kRelativeRadio = 2143;
    static constexpr int kPositionsEdit = 2147;
    static constexpr int kUnitLabel = 1026;
    static constexpr int kOptionCheck = 1097;

    // record is the caller's and outlives the dialog.
    STFFDLG_StiffenersDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context);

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
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // The stored value of one shown unit: one display length unit for lengths, 1 for relative
    // positions (and when the host cannot convert).
    double PositionScale(bool relative);
    std::string FormatPositions(const std::vector<double>& positions, bool relative);
    std::vector<double> ParsePositions(const std::string& text, bool relative);

    int relativeChoice_ = 0;
    int stiffenerOption_ = 1;
    CEdit positionsEdit_;
    steeljp::MembDefRecord* callerRecord_;
};

}  // namespace codeui
