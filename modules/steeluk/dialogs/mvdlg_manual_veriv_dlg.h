// MVDLG_ManualVerivDlg: steeluk's manual verification: the framework's dialog on template 11989
// with the moment factors mLT, my and mz of the chosen definition (their cases as pictures that
// open the moment-factor chooser, the user's factor taking over on a focus), the end moments of
// each axis as one signed value over the host's positive and negative parts, the further forces
// of the axes, and a command that lets the host check the section with the current data.
#pragma once

#include <array>
#include <cstddef>

#include "common/codefw/module_context.h"
#include "common/codeui/manual_veriv_dlg.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "platform/ui/cedit.h"

namespace steeluk {

class MVDLG_ManualVerivDlg final : public codeui::ManualVerivDlg {
public:
    static constexpr int kTemplateId = 11989;
    static constexpr int kCasePictureLT = 1033;
    static constexpr int kCasePictureY = 1029;
    static constexpr int kCasePictureZ = 1031;

    // parentWindow may be null; context and the host's object outlive the dialog.
    MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context, HostManualVerification* hostObject);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void ExchangeOwnFields(CDataExchange* exchange) override;
    int RunPictureDialog(int controlId) override;
    // Command 1973: the host checks the section with the data it holds.
    void OnConfiguration() override;

private:
    MembDefRecord& Fields();
    void ExchangeSignedPair(CDataExchange* exchange, int controlId, std::size_t positive, std::size_t negative);
    void OnFactorFocus(int editId);

    std::array<CEdit, 6> moreEdits_;    // the four further forces, then the two signed values
    std::array<CEdit, 3> factorEdits_;  // mLT, my, mz
};

// The dialog as the code service runs it over the host's verification object: how it ended, 0
// when it was not shown.
INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification);

}  // namespace steeluk
