/*
 * Finds a module's own service object behind an interface pointer.
 */
#include "common/codefw/adjoin_service_access.h"

#include "platform/com/comptr.h"

namespace codefw {

CoNormAdjoinService* OwnAdjoinService(IQDsnAdjoinService* service, const void* moduleKey)
{
    if (!service || !moduleKey) return nullptr;
    platform::ComPtr<IAdjoinServiceAccess> access;
    if (FAILED(service->QueryInterface(IAdjoinServiceAccess::iid, access.OutVoid())) || !access) return nullptr;
    // The queried reference ends on return, so the caller's must keep the object alive.
    return access->ServiceFor(moduleKey);
}

}  // namespace codefw
