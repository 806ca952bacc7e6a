// The host's default member definitions, one for each kind of default service (9, 10 and 11):
// what DSN_GetMemberDefinition answers for a new service of that kind. They are host data: a
// test may change them (give one packed data, say) until ResetDefaultDefinitions. Services
// created on several threads read them at once, so they are handed out as copies.
#pragma once

#include <optional>

#include "host/libs/host_libs_api.h"
#include "hostapi/memb_definition.h"

namespace host::libs {

// A copy of the default of kind 9, 10 or 11; none for any other kind.
HOST_LIBS_API std::optional<MEMB_Definition> DefaultDefinition(SHORT kind);
// Replaces the default of kind 9, 10 or 11; false for any other kind.
HOST_LIBS_API bool SetDefaultDefinition(SHORT kind, const MEMB_Definition& record);
HOST_LIBS_API void ResetDefaultDefinitions();

}  // namespace host::libs
