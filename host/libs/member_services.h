// dsn.dll: the open member services. A service starts from the module's record when one is
// given, else from the host's default definition of its kind (an empty record for a kind
// without one). Handles are checked: a handle that is not an open service answers null or is
// ignored. Separate services may be used on separate threads at once; one service belongs to
// the thread that uses it.
#pragma once

#include <vector>

#include "host/libs/host_libs_api.h"
#include "host/libs/member_service.h"
#include "hostapi/host_libs.h"

namespace host::libs {

// The exports as dsn.dll serves them: logged, with injected faults answered.
HOST_LIBS_API DSN_MemberService* ServeCreateMemberService(LPCSTR name, LONG value, MEMB_Definition* definition,
                                                          CWnd* partner, SHORT mode, SHORT group, LONG last);
HOST_LIBS_API MEMB_Definition* ServeGetMemberDefinition(DSN_MemberService* service);
HOST_LIBS_API void ServeDestroyMemberService(DSN_MemberService* service);

// The open service of that handle, or null.
HOST_LIBS_API DSN_MemberService* FindMemberService(const DSN_MemberService* service);
// The open services, oldest first.
HOST_LIBS_API std::vector<DSN_MemberService*> OpenMemberServices();
HOST_LIBS_API void DestroyAllMemberServices();

}  // namespace host::libs
