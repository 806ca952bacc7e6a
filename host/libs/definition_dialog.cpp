/*
 * Runs the member-definition dialog by handing an installed script a run object bound to one
 * service. The script edits the record and sends messages through that object to the service's
 * partner window. A message may destroy the service, so the service is looked up again at each use
 * and not held across calls.
 */
#include "host/libs/definition_dialog.h"

#include "host/libs/library_logs.h"
#include "host/libs/member_services.h"
#include "hostapi/host_libs.h"
#include "platform/text/cstring.h"
#include "platform/ui/window_api.h"

namespace host::libs {

MEMB_Definition* DefinitionDialogRun::Record() const
{
    DSN_MemberService* open = FindMemberService(service_);
    return open != nullptr ? &open->record : nullptr;
}

LRESULT DefinitionDialogRun::ConfirmName()
{
    return Send(kMemberDefConfirmName);
}

LRESULT DefinitionDialogRun::ApplyDefinition()
{
    return Send(kMemberDefApplyDefinition);
}

LRESULT DefinitionDialogRun::ReleaseService()
{
    return Send(kMemberDefReleaseService);
}

LRESULT DefinitionDialogRun::Send(UINT message)
{
    // The zero is what the caller gets when the body is not run.
    return ServeExport(
        DsndLog(), static_cast<int>(message), LRESULT{0},
        [&]() -> LRESULT {
            const DSN_MemberService* open = FindMemberService(service_);
            if (open == nullptr) return 0;
            // The partner receives the address of this local copy, which lives until SendMessage
            // returns; changes it makes there do not reach name_.
            CString name(name_);
            return SendMessage(open->partner, message, 0, reinterpret_cast<LPARAM>(&name));
        },
        TextArg{name_.c_str()});
}

DefinitionDialogScript& InstalledDefinitionDialogScript()
{
    static DefinitionDialogScript script;
    return script;
}

void* ServeMemberDefDialog(DSN_MemberService* service)
{
    return ServeExport(
        DsndLog(), kSlotMemberDefDialog, static_cast<void*>(nullptr),
        [&]() -> void* {
            DSN_MemberService* open = FindMemberService(service);
            // Tested before the run is built, because its constructor reads the service's name and
            // mode.
            if (open == nullptr || !InstalledDefinitionDialogScript()) return nullptr;
            DefinitionDialogRun run(open);
            // A copy: the script may install another while it runs.
            const DefinitionDialogScript script = InstalledDefinitionDialogScript();
            const bool ok = script(run);
            // Looked up anew, since the script may have released the service; OK on a destroyed
            // service therefore still answers null.
            return ok ? run.Record() : nullptr;
        },
        PointerArg{service});
}

}  // namespace host::libs
