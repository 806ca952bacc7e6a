/*
 * Fills a record with the host's default definition through a function pointer that a scoped
 * object can replace. The built-in source first copies the record the gateway kept; failing that,
 * it creates a temporary member service, copies its definition out and has the gateway keep that
 * for the next call.
 */
#include "common/timberfw/host_member_default.h"

#include <memory>
#include <utility>

#include "common/timberfw/qdsn_interface.h"

namespace timberfw {

namespace {

HostDefaultSource& Source()
{
    // The pointer type selects the two-argument overload, the one that uses the module's gateway.
    static HostDefaultSource source = &DefinitionFromHostLibrary;
    return source;
}

}  // namespace

void AssignHostDefaultDefinition(SHORT serviceKind, MEMB_Definition& record)
{
    Source()(serviceKind, record);
}

namespace {

// Destroys the member service through the gateway that created it. The library is loaded by
// then, so the destroy raises nothing worth passing on from a destructor.
class ServiceDestroyer {
public:
    explicit ServiceDestroyer(QDSN_Interface& gateway) : gateway_(&gateway) {}
    void operator()(DSN_MemberService* service) const noexcept
    {
        try {
            gateway_->DSN_DestroyMemberService(service);
        } catch (...) {
        }
    }

private:
    QDSN_Interface* gateway_;
};

using HeldService = std::unique_ptr<DSN_MemberService, ServiceDestroyer>;

}  // namespace

void DefinitionFromHostLibrary(QDSN_Interface& gateway, SHORT serviceKind, MEMB_Definition& record)
{
    if (gateway.CopyKeptDefault(serviceKind, record)) return;
    gateway.SetGroupId(QDSN_Interface::kTimberGroupId);
    // Held until the function returns, so the copy from host is finished before the service is
    // destroyed, on the early returns too.
    const HeldService service(gateway.DSN_CreateMemberService("", 0, nullptr, nullptr, serviceKind, 0),
                              ServiceDestroyer(gateway));
    if (!service) return;
    const MEMB_Definition* host = gateway.DSN_GetMemberDefinition(service.get());
    if (!host) return;
    record = *host;
    gateway.KeepDefault(serviceKind, record);
}

void DefinitionFromHostLibrary(SHORT serviceKind, MEMB_Definition& record)
{
    DefinitionFromHostLibrary(TheHostLibraries(), serviceKind, record);
}

// Scopes must nest: with A in place, B then C put in, leaving restores B, then A.
ScopedHostDefaultSource::ScopedHostDefaultSource(HostDefaultSource source)
    : previous_(std::exchange(Source(), source))
{
}

ScopedHostDefaultSource::~ScopedHostDefaultSource()
{
    Source() = previous_;
}

}  // namespace timberfw
