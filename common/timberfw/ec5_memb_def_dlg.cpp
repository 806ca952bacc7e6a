// The shell window, its messages and the service of the host's dialog.
#include "common/timberfw/ec5_memb_def_dlg.h"

#include <utility>

#include "common/modulecore/com_guard.h"
#include "common/timberfw/qdsn_interface.h"
#include "common/timberfw/timber_module.h"
#include "hostapi/memb_definition.h"
#include "platform/text/cstring.h"

namespace timberfw {
namespace {

// The application's resources are the module's own while the shell's window is made.
class ScopedResourceHandle {
public:
    explicit ScopedResourceHandle(HINSTANCE instance) : saved_(AfxGetResourceHandle()) { AfxSetResourceHandle(instance); }
    ~ScopedResourceHandle() { AfxSetResourceHandle(saved_); }
    ScopedResourceHandle(const ScopedResourceHandle&) = delete;
    ScopedResourceHandle& operator=(const ScopedResourceHandle&) = delete;

private:
    HINSTANCE saved_;
};

// Ends the open service, if any, and drops the record it was given.
void ReleaseOpenService()
{
    MemberDefShellState& state = ThisModule().MemberDefShell();
    if (state.service == nullptr) return;
    TheHostLibraries().DSN_DestroyMemberService(state.service);
    state.service = nullptr;
    state.serviceRecord.reset();
}

}  // namespace

const WOODEU_MembDefDlg::MessageEntry WOODEU_MembDefDlg::kMessageMap[] = {
    {kMemberDefConfirmName, &WOODEU_MembDefDlg::OnConfirmName, 0},
    {kMemberDefApplyDefinition, &WOODEU_MembDefDlg::OnApplyDefinition, 1},
    {kMemberDefReleaseService, &WOODEU_MembDefDlg::OnReleaseMemberService, 0},
};

WOODEU_MembDefDlg::WOODEU_MembDefDlg(LONG language, HWND parent) : language_(language)
{
    const ScopedResourceHandle own(ThisModule().Instance());
    HRSRC found = FindResource(AfxGetResourceHandle(), MAKEINTRESOURCE(kTemplateId), RT_DIALOG);
    if (found == nullptr) return;
    CreateIndirect(LoadResource(AfxGetResourceHandle(), found), CWnd::FromHandle(parent));
}

BOOL WOODEU_MembDefDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

LRESULT WOODEU_MembDefDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The host's dialog sends these: nothing may be thrown back into it.
    for (const MessageEntry& entry : kMessageMap) {
        if (entry.message == message)
            return modulecore::GuardedCall(entry.failure, [&] { return (this->*entry.handler)(wParam, lParam); });
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

int WOODEU_MembDefDlg::OpenHostDialog(std::unique_ptr<WOODEU_MembDefDlg> shell, LONG mode, LONG value,
                                      const MEMB_Definition& record)
{
    MemberDefShellState& state = ThisModule().MemberDefShell();
    if (state.service != nullptr) return 0;  // one dialog at a time: the new shell goes
    state.shell = std::move(shell);

    QDSN_Interface& gateway = TheHostLibraries();
    gateway.SetGroupId(QDSN_Interface::kTimberGroupId);
    // The service may use its record until it is released, after the caller's record is gone.
    auto serviceRecord = std::make_unique<MEMB_Definition>(record);
    serviceRecord->CodeId = ThisModuleDefinition().codeId;
    const SHORT serviceMode = mode != 0 ? kMemberServiceEditOnce : kMemberServiceEdit;
    state.service = gateway.DSN_CreateMemberService(serviceRecord->Name.c_str(), value, serviceRecord.get(),
                                                    state.shell.get(), serviceMode, 0);
    if (state.service == nullptr) return 0;
    state.serviceRecord = std::move(serviceRecord);

    try {
        gateway.DSND_MemberDefDialog(state.service);
    } catch (...) {
        ReleaseOpenService();  // no dialog will ever send 1128 for it
        throw;
    }
    if (mode != 0) ReleaseOpenService();
    return 0;
}

LRESULT WOODEU_MembDefDlg::OnReleaseMemberService(WPARAM, LPARAM)
{
    ReleaseOpenService();
    return 0;
}

}  // namespace timberfw
