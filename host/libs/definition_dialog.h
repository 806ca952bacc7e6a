// dsnd.dll: the host's member-definition dialog on an open member service. A script that a test
// (or codecheck) installs stands in for the user: it edits the service's record and sends the
// module's partner window the messages 1126 (confirm the name), 1127 (take the definition over)
// and 1128 (release the service), each with the service's name in a CString. The script answers
// whether the dialog ended with OK. Without a script the dialog ends at once, as cancelled.
#pragma once

#include <functional>
#include <string>

#include "host/libs/host_libs_api.h"
#include "host/libs/member_service.h"
#include "host/libs/scoped_script.h"

namespace host::libs {

// One run of the dialog, as the script sees it.
class HOST_LIBS_API DefinitionDialogRun {
public:
    explicit DefinitionDialogRun(DSN_MemberService* service)
        : service_(service), name_(service->name), mode_(service->mode)
    {
    }

    // The service's record, or null once the service was destroyed (after 1128, say).
    MEMB_Definition* Record() const;
    // The name the dialog shows; the messages carry it.
    std::string& Name() { return name_; }
    SHORT Mode() const { return mode_; }

    // The partner's answers to the messages (logged under their numbers); 0 when the service
    // is gone, has no partner or a fault was injected.
    LRESULT ConfirmName();
    LRESULT ApplyDefinition();
    LRESULT ReleaseService();

private:
    LRESULT Send(UINT message);

    DSN_MemberService* service_;
    std::string name_;
    SHORT mode_;
};

using DefinitionDialogScript = std::function<bool(DefinitionDialogRun& run)>;

// The installed script; empty when none is.
HOST_LIBS_API DefinitionDialogScript& InstalledDefinitionDialogScript();
using ScopedDefinitionDialogScript = ScopedScript<DefinitionDialogScript, &InstalledDefinitionDialogScript>;

// The export as dsnd.dll serves it: the service's record when the dialog ended with OK and the
// service is still open, else null.
HOST_LIBS_API void* ServeMemberDefDialog(DSN_MemberService* service);

}  // namespace host::libs
