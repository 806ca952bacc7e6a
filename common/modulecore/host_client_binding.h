// A module's own question to the objects it makes for a host: "reach the host through this
// client". The code object hands the client it was given to the code service it makes, and the
// code service to each calculation it makes, so that a calculation reaches the host's tools of
// its own member through the client of the code object it came from, never through the
// module-wide client that the code object of another thread may have replaced meanwhile.
// Only the module's own objects answer this interface; it never crosses the module boundary.
#pragma once

#include "hostapi/host_client_site.h"
#include "platform/com/unknown.h"

namespace modulecore {

struct IHostClientBinding : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{B252948A-4653-4A90-A93E-846F0A6FCFCE}");
    using base_interface = IUnknown;

    // The client the object reaches the host through from now on; null: E_POINTER, the client
    // held stays. The object holds a reference on it until it is replaced or the object goes.
    virtual HRESULT BindHostClient(HostClientSite* client) = 0;

protected:
    ~IHostClientBinding() = default;
};

// Hands client to object when the object answers IHostClientBinding; nothing without a client
// or for an object that does not answer it.
void BindHostClientOf(IUnknown* object, HostClientSite* client);

}  // namespace modulecore
