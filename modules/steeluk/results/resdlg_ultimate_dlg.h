// The ultimate-limit-state results of one checked member, as a modeless page the host shows in
// its results window: 44 value and verification lines in static texts and three pictures (the
// buckling types about y and z, the lateral-buckling type). It edits nothing, and holds its own
// copy of the results.
#pragma once

#include <cstddef>
#include <span>

#include "common/codefw/results/results_page.h"
#include "modules/steeluk/results/res_results.h"

namespace steeluk {

// The line of each static control of the dialog (resdlg_ultimate_lines.cpp) and its pictures
// (resdlg_ultimate_dlg.cpp).
std::span<const codefw::LineControl> UltimateDialogLines();
inline constexpr std::size_t kUltimatePictureCount = 3;
std::span<const codefw::ResultPictureRow<RES_Results>, kUltimatePictureCount> UltimateDialogPictures();

// The module's results dialog (its Create makes one over a copy of results).
using RESDLG_UltimateDlg =
    codefw::ResultsPageOf<RES_Results, kUltimatePictureCount, &UltimateDialogLines, &UltimateDialogPictures>;

// The serviceability page shows its template alone.
using RESDLG_ServiceDlg = codefw::TemplateOnlyResultsDialog;

}  // namespace steeluk
