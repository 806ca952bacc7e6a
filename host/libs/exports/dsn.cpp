// dsn.dll: member services and their definitions.
#include "host/libs/member_services.h"

extern "C" {

// C linkage keeps the exported name unmangled, and default visibility exports it even from a build
// that hides symbols.
__attribute__((visibility("default"))) DSN_MemberService* DSN_CreateMemberService(
    LPCSTR name, LONG value, MEMB_Definition* definition, CWnd* partner, SHORT mode, SHORT group, LONG last)
{
    return host::libs::ServeCreateMemberService(name, value, definition, partner, mode, group, last);
}

__attribute__((visibility("default"))) MEMB_Definition* DSN_GetMemberDefinition(DSN_MemberService* service)
{
    return host::libs::ServeGetMemberDefinition(service);
}

// A dialog run still holding this service afterwards gets a null Record(), and its messages answer
// 0.
__attribute__((visibility("default"))) void DSN_DestroyMemberService(DSN_MemberService* service)
{
    host::libs::ServeDestroyMemberService(service);
}

}  // extern "C"
