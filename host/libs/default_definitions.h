// The host's default member definitions, one for each kind of default service (9, 10 and 11):
// what DSN_GetMemberDefinition answers for a new service of that kind. They are host data: a
// test may change them (give one packed data, say) until ResetDefaultDefinitions.
#pragma once

#include "host/libs/host_libs_api.h"
#include "hostapi/memb_definition.h"

namespace host::libs {

// The default of kind 9, 10 or 11; null for any other kind.
HOST_LIBS_API MEMB_Definition* DefaultDefinition(SHORT kind);
HOST_LIBS_API void ResetDefaultDefinitions();

}  // namespace host::libs
