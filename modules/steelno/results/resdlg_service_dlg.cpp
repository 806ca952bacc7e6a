#include "modules/steelno/results/resdlg_service_dlg.h"

namespace steelno {

std::unique_ptr<codefw::ResultsDialog> CreateServiceDialog(const codefw::RTF_Results& results)
{
    return std::make_unique<RESDLG_ServiceDlg>(results);
}

}  // namespace steelno
