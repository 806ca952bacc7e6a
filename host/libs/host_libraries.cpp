/*
 * Returns the three libraries' shared state to its start; the scoped object does this on entry and
 * exit, and has all the logs on in between.
 */
#include "host/libs/host_libraries.h"

namespace host::libs {

namespace {

constexpr CallLog& (*kLogs[])() = {&DsnLog, &DsndLog, &Dsnq2Log};

}  // namespace

void ResetHostLibraries()
{
    DestroyAllMemberServices();
    ResetDefaultDefinitions();
    InstalledDefinitionDialogScript() = {};
    InstalledManualVerifScript() = {};
    for (auto log : kLogs) {
        log().Clear();
        log().ClearFaults();
    }
}

ScopedHostLibraries::ScopedHostLibraries()
{
    ResetHostLibraries();
    for (auto log : kLogs) log().StartLogging();
}

ScopedHostLibraries::~ScopedHostLibraries()
{
    ResetHostLibraries();
}

}  // namespace host::libs
