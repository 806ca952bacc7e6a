// dsnd.dll: the member-definition dialog.
#include "host/libs/definition_dialog.h"
#include "hostapi/host_libs.h"

// Null can mean cancelled, no script installed, or a service that is not open.
extern "C" __attribute__((visibility("default"))) void* DSND_MemberDefDialog(DSN_MemberService* service)
{
    return host::libs::ServeMemberDefDialog(service);
}
