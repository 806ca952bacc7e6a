// Slot 10 of the code service: the manual verification dialog, modal over the host's
// verification object. The host learns how the dialog ended; a dialog that could not be shown
// reads as not run, never as a pressed button.
#include "common/codefw/co_norm_code_service.h"
#include "common/codefw/code_module.h"
#include "common/codefw/code_service_dialogs.h"
#include "common/modulecore/com_guard.h"

namespace codefw {
namespace {

// The dialog's end codes and what the host is told.
constexpr INT_PTR kDialogConfirmed = 2;
constexpr INT_PTR kDialogOtherEnd = 3;
constexpr LONG kHostConfirmed = 1;
constexpr LONG kHostNotRun = 2;  // cancelled, or never shown
constexpr LONG kHostOtherEnd = 3;

LONG HostResult(INT_PTR endCode)
{
    if (endCode == kDialogConfirmed) return kHostConfirmed;
    if (endCode == kDialogOtherEnd) return kHostOtherEnd;
    return kHostNotRun;
}

}  // namespace

HRESULT CoNormCodeService::ManualVerification(LONG parent, IUnknown* verification, LONG* result)
{
    if (!result) return E_POINTER;
    *result = kHostNotRun;
    return modulecore::Guarded([&] {
        if (!verification) return E_FAIL;
        CodeModule& module = ThisModule();
        if (!module.EnsureLanguage()) return E_FAIL;
        const CodeServiceDialogs* dialogs = ThisModuleDefinition().dialogs;
        if (dialogs == nullptr || dialogs->runManualVerification == nullptr) return E_FAIL;
        const HWND parentWindow = platform::ui::HwndFromParam(static_cast<ULONG>(parent));
        *result = HostResult(dialogs->runManualVerification(parentWindow, module.Context(), verification));
        return S_OK;
    });
}

}  // namespace codefw
