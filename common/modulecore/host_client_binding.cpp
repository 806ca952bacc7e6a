#include "common/modulecore/host_client_binding.h"

#include "platform/com/comptr.h"

namespace modulecore {

void BindHostClientOf(IUnknown* object, HostClientSite* client)
{
    if (!object || !client) return;
    platform::ComPtr<IHostClientBinding> binding;
    if (SUCCEEDED(object->QueryInterface(IHostClientBinding::iid, binding.OutVoid())) && binding)
        binding->BindHostClient(client);
}

}  // namespace modulecore
