// The module-wide state of the member-definition dialog shell: the shell window of the last
// edit, and the host's member service of the open dialog with the record the service was given.
// Only one member-definition dialog runs at a time. Empty when the module loads.
#pragma once

#include <memory>

struct DSN_MemberService;
struct MEMB_Definition;

namespace timberfw {

class WOODEU_MembDefDlg;

struct MemberDefShellState {
    MemberDefShellState();
    // Drops the shell and the record; the host libraries are not called while the module goes.
    ~MemberDefShellState();
    MemberDefShellState(const MemberDefShellState&) = delete;
    MemberDefShellState& operator=(const MemberDefShellState&) = delete;

    // The shell of the last edit; it stays until the next edit starts.
    std::unique_ptr<WOODEU_MembDefDlg> shell;
    // The host's service of the open dialog (not owned: DSN_DestroyMemberService ends it) and
    // the module's copy of the record it was created on, which the service may use while open.
    DSN_MemberService* service = nullptr;
    std::unique_ptr<MEMB_Definition> serviceRecord;
};

}  // namespace timberfw
