// The host's side of an installed code on the COM path, made as the host makes it before
// anything else: its client site (language and language folder set) and unit service, and the
// code object holding the client. The drivers of every kind of module start from it.
#pragma once

#include "host/codemodules/installed_codes.h"
#include "host/memberrun/check_run.h"
#include "host/objects/client_site.h"
#include "host/objects/unit_service.h"
#include "hostapi/iqdsn_client.h"
#include "platform/com/comptr.h"

namespace codecheck {

class CodeLink {
public:
    // Throws std::runtime_error naming the step that failed.
    CodeLink(InstalledCode code, const CheckOptions& options);

    const InstalledCode& Code() const { return code_; }
    IQDsnClient* Client() const { return client_.Get(); }
    host::ClientSite& Site() const { return *site_.Get(); }
    host::UnitService* Units() const { return units_.Get(); }
    // The kind the code object answers (slot 11): 1 framework A, 2 framework B. Throws when
    // the code object does not answer.
    LONG ModuleKind() const;

private:
    InstalledCode code_;
    platform::ComPtr<host::ClientSite> site_;
    platform::ComPtr<host::UnitService> units_;
    platform::ComPtr<IQDsnClient> client_;
};

}  // namespace codecheck
