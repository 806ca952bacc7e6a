// The detailed ultimate-limit-state results of one checked member, as a modeless page the host
// shows in its results window: the value and verification lines in static texts and four
// pictures (buckling about y and z, lateral buckling, load type). It edits nothing.
//
// The dialog holds its own copy of the results, so it may stay open after the results it was
// opened from are gone.
#pragma once

#include <span>

#include "common/codefw/results/results_dialog.h"
#include "common/moduleui/micm.h"
#include "modules/steeljp/results/res_results.h"

namespace steeljp {

// The line of each static control of the dialog (resdlg_ultimate_lines.cpp).
std::span<const codefw::LineControl> UltimateDialogLines();

class RESDLG_UltimateDlg final : public codefw::ResultsDialogOf<RES_Results> {
public:
    // Copies the results: definition, record, host data and unit service.
    explicit RESDLG_UltimateDlg(const codefw::RTF_Results& results) : ResultsDialogOf(results, UltimateDialogLines())
    {
    }
    ~RESDLG_UltimateDlg() override = default;

    BOOL OnInitDialog() override;

private:
    void ShowBucklingPictures();
    void ShowLateralBucklingPictures();

    moduleui::MIcm buckY_;     // 1005
    moduleui::MIcm buckZ_;     // 1007
    moduleui::MIcm latBuck_;   // 1006
    moduleui::MIcm loadType_;  // 1294
};

}  // namespace steeljp
