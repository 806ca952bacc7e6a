// The serviceability results of one checked member, as a modeless page the host shows: the lines
// of the seven deflection and displacement checks in 23 static texts, one mark per check shown
// while that check is active, and two picture buttons. It edits nothing and holds its own copy
// of the results.
#pragma once

#include <array>
#include <memory>

#include "common/codefw/results/results_dialog.h"
#include "common/moduleui/picture_button.h"

namespace woodpol {

class RESDLG_ServiceDlg final : public codefw::ResultsDialog {
public:
    static constexpr int kTemplateId = 12065;

    explicit RESDLG_ServiceDlg(const codefw::RTF_Results& results);
    ~RESDLG_ServiceDlg() override = default;

    static std::unique_ptr<codefw::ResultsDialog> Create(const codefw::RTF_Results& results)
    {
        return std::make_unique<RESDLG_ServiceDlg>(results);
    }

    // The picture buttons, then the texts and marks.
    BOOL OnInitDialog() override;

protected:
    // Loading fills every line, then shows the mark of each active check and hides the others.
    void DoDataExchange(CDataExchange* exchange) override;

private:
    std::array<moduleui::PictureButton, 2> buttons_;
};

}  // namespace woodpol
