#include "host/libs/host_libraries.h"

namespace host::libs {

void ResetHostLibraries()
{
    DestroyAllMemberServices();
    ResetDefaultDefinitions();
    SetDefinitionDialogScript({});
    SetManualVerifScript({});
    for (CallLog* log : {&DsnLog(), &DsndLog(), &Dsnq2Log()}) {
        log->Clear();
        log->ClearFaults();
    }
}

}  // namespace host::libs
