// The detailed ultimate-limit-state results of one checked member, as a modeless page the host
// shows in its results window: 44 value and verification lines in static texts and five pictures
// (buckling type and load type about y and z, lateral buckling). It edits nothing, and holds its
// own copy of the results.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>

#include "common/codefw/results/result_picture.h"
#include "common/codefw/results/results_dialog.h"
#include "common/moduleui/micm.h"
#include "modules/steelno/results/res_results.h"

namespace steelno {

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

    static constexpr std::size_t kPictureCount = 5;

private:
    // Controls 1005, 1007, 1009, 1010 and 1006.
    std::array<moduleui::MIcm, kPictureCount> pictures_;
};

// The module's results dialog over a copy of results.
std::unique_ptr<codefw::ResultsDialog> CreateUltimateDialog(const codefw::RTF_Results& results);

}  // namespace steelno
