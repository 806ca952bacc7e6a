// The test-facing side of the host library stand-ins dsn.dll, dsnd.dll and dsnq2.dll: their
// call logs, the host's default definitions, the open member services and the scripts of the
// two dialogs. The libraries keep their state in this shared core, so a test (or codecheck)
// that links it sees what the module's calls through the loaded libraries did.
#pragma once

#include "host/libs/default_definitions.h"
#include "host/libs/definition_dialog.h"
#include "host/libs/host_libs_api.h"
#include "host/libs/library_logs.h"
#include "host/libs/manual_verif_dialog.h"
#include "host/libs/member_services.h"

namespace host::libs {

// Back to the start: no open service, built-in defaults, no scripts, empty logs without faults.
HOST_LIBS_API void ResetHostLibraries();

// A test's stand-ins: at the start with every log on while the object lasts, at the start after.
class HOST_LIBS_API ScopedHostLibraries {
public:
    ScopedHostLibraries();
    ~ScopedHostLibraries();
    ScopedHostLibraries(const ScopedHostLibraries&) = delete;
    ScopedHostLibraries& operator=(const ScopedHostLibraries&) = delete;
};

}  // namespace host::libs
