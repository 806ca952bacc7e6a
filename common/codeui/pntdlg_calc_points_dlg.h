// PNTDLG_CalcPointsDlg: where a member is checked. Seven on-off settings, whether positions are
// factors of the member length or lengths, and the positions themselves as a text of numbers
// separated by blanks. It writes its caller's settings on its own OK.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/codefw/calc_config_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "platform/ui/afxwin.h"

namespace codeui {

class PNTDLG_CalcPointsDlg : public moduleui::CTRL_CDialog {
public:
    // settings and context outlive the dialog.
    PNTDLG_CalcPointsDlg(CWnd* parent, codefw::CalcPointsSettings* settings, codefw::ModuleContext* context);
    ~PNTDLG_CalcPointsDlg() override = default;

    // 0 without a language library or template 12042; otherwise 1 once the modal run is over,
    // however it ended.
    int RunModal();

    // Neither the module icon nor the code name in the caption.
    BOOL OnInitDialog() override;
    // Only the dialog's own messages: no context help.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

    // 0: settings to dialog; 1: dialog to settings.
    void TransferData(int toSettings);
    // The positions as shown in the current mode, two blanks apart.
    std::string FormatPositions(const std::vector<double>& positions);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // The stored value of one shown unit: 1 for factors, the display length unit for lengths.
    double PositionScale();

    std::array<int, 7> pointOptions_{};  // 2187 to 2193
    int positionMode_ = 0;               // radio group 2195: 0 relative, 1 absolute
    CString positionsText_;
    CEdit positionsEdit_;  // 2194
    CWnd* parent_;
    codefw::CalcPointsSettings* settings_;
    codefw::ModuleContext* context_;
};

}  // namespace codeui
