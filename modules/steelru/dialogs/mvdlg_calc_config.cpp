// The configuration command of the manual verification: options 1, 3 and 13, value 2, the
// calculation points and steelru's own data (the limit slenderness of compressed and tension
// members, gamma n and the plastic checks) read from the host, edited in the configuration
// dialog of the manual verification and written back however that ended.
#include "common/codefw/code_module.h"
#include "modules/steelru/dialogs/mvdlg_manual_veriv_dlg.h"
#include "modules/steelru/dialogs/cnfdlg_calc_conf_dlg.h"

namespace steelru {
namespace {

constexpr int kFromVerification = 1;  // template 1015

}  // namespace

void MVDLG_ManualVerivDlg::EditConfiguration()
{
    codefw::CalcConfigRecord config(codefw::ThisModuleDefinition().calcConfig);
    if (ReadCalcConfig(config) != 1) return;
    CNFDLG_CalcConfDlg dialog(ParentWindow(), &config, Context(), kFromVerification);
    dialog.Run();
    WriteCalcConfig(config);
}

}  // namespace steelru
