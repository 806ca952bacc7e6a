// The moment-factor pictures as the dialogs that show them are tested: the chooser's menu and the
// bitmaps (normal, selected) of moment-factor case t (kinds 3 and 4 share one list) and of the
// user picture (kind 8).
#pragma once

#include <vector>

#include "modules/steeluk/dialogs/cmdlg_coeff_m_dlg.h"

namespace steeluk_test {

inline constexpr int kChooserMenu = steeluk::CMDLG_CoeffMDlg::kMenuControl;

inline std::vector<int> MomentCase(int t) { return {10512 + 2 * t, 10513 + 2 * t}; }
inline const std::vector<int> kUserPicture = {10008, 10007};

}  // namespace steeluk_test
