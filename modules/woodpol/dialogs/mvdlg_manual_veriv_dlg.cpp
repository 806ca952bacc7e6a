#include "modules/woodpol/dialogs/mvdlg_manual_veriv_dlg.h"

#include "modules/woodpol/definition/woodpol_record.h"

namespace woodpol {
namespace {

constexpr std::size_t kPnForceEdits = 5;  // 1193 to 1197

constexpr codeui::ManualVerivProfile kPnVerification{
    .pictures = {{{0, 0, nullptr}, {0, 0, nullptr}, {0, 0, nullptr}, {0, 0, nullptr}}},
    .showsNoChoice = false,
    .templateId = MVDLG_ManualVerivDlg::kTemplateId,
    // A definition that cannot be read never becomes the current one of the host.
    .showsOnlyLoadedChoice = true,
    .editCount = kPnForceEdits,
    .directionValues = false,
};

}  // namespace

MVDLG_ManualVerivDlg::MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context,
                                           HostManualVerification* hostObject)
    : ManualVerivDlg(kPnVerification, parentWindow, context, hostObject, CreateDefinitionRecord())
{
}

// Operation 21 of the host's third object; what it does, and its answer, are the host's.
void MVDLG_ManualVerivDlg::OnConfiguration()
{
    if (HostCalcConfig* calculation = CalcConfigData()) static_cast<void>(calculation->Reserved21());
}

INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification)
{
    return codeui::RunManualVerification<MVDLG_ManualVerivDlg>(parent, context, verification);
}

}  // namespace woodpol
