// The ultimate-limit-state results of one checked member, as a modeless page the host shows:
// 44 lines in static texts (forces, stresses, coefficients, buckling and lateral-buckling
// values and the four verification lines) and four one-item pictures (the buckling types about
// y and z, the lateral-buckling type and the load level), disabled so that they only show. It
// edits nothing and holds its own copy of the results.
#pragma once

#include <cstddef>
#include <span>

#include "common/codefw/results/results_page.h"

namespace woodpol {

// The line of each static control (resdlg_ultimate_lines.cpp) and the pictures
// (resdlg_ultimate_dlg.cpp).
std::span<const codefw::LineControl> UltimateDialogLines();
inline constexpr std::size_t kUltimatePictureCount = 4;
std::span<const codefw::ResultPictureRow<codefw::RTF_Results>, kUltimatePictureCount> UltimateDialogPictures();

// The module's ultimate results dialog (template 12063; its Create makes one over a copy of
// results).
using RESDLG_UltimateDlg = codefw::ResultsPageOf<codefw::RTF_Results, kUltimatePictureCount, &UltimateDialogLines,
                                                 &UltimateDialogPictures>;

}  // namespace woodpol
