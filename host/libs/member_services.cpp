/*
 * Keeps the open member services in one process-wide table and serves the exports that work on it.
 * Creating fills a service from the caller's arguments and hands out its address as the handle;
 * reading and destroying first look that address up, so a pointer that is not in the table is
 * never dereferenced. The table owns a service until it is taken out. Each export body runs
 * through the log, which answers the failure value when a fault is injected.
 */
#include "host/libs/member_services.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

#include "host/libs/default_definitions.h"
#include "host/libs/library_logs.h"
#include "platform/ui/cwnd.h"

namespace host::libs {
namespace {

// The open services of the process. Modules on several threads create, read and destroy their
// own services at once, so every access is under the lock; a service is freed outside it.
class OpenServices {
public:
    DSN_MemberService* Add(std::unique_ptr<DSN_MemberService> service)
    {
        const std::unique_lock lock(mutex_);
        services_.push_back(std::move(service));
        // The address stays valid while the vector grows or closes gaps, because only the owning
        // pointers move, not the services.
        return services_.back().get();
    }

    DSN_MemberService* Find(const DSN_MemberService* service) const
    {
        const std::shared_lock lock(mutex_);
        const std::size_t at = IndexOf(service);
        // The lock covers the lookup only; the service behind the returned pointer lives until
        // someone takes it out of the table.
        return at < services_.size() ? services_[at].get() : nullptr;
    }

    std::unique_ptr<DSN_MemberService> Take(const DSN_MemberService* service)
    {
        const std::unique_lock lock(mutex_);
        const std::size_t at = IndexOf(service);
        if (at == services_.size()) return nullptr;
        // Ownership leaves the slot before the erase, which would otherwise free the service under
        // the lock. With three services open, taking the one at 1 moves the one at 2 down to 1, so
        // the rest stay oldest first.
        std::unique_ptr<DSN_MemberService> taken = std::move(services_[at]);
        services_.erase(services_.begin() + static_cast<std::ptrdiff_t>(at));
        return taken;
    }

    std::vector<DSN_MemberService*> InOrder() const
    {
        const std::shared_lock lock(mutex_);
        std::vector<DSN_MemberService*> open;
        for (const auto& service : services_) open.push_back(service.get());
        return open;
    }

    std::vector<std::unique_ptr<DSN_MemberService>> TakeAll()
    {
        const std::unique_lock lock(mutex_);
        return std::exchange(services_, {});
    }

private:
    // The place of the service; the count of services when it is not open.
    std::size_t IndexOf(const DSN_MemberService* service) const
    {
        // Compares addresses only, so a null or unknown pointer simply runs to the end and gives
        // the count.
        const auto open = std::find_if(services_.begin(), services_.end(),
                                       [service](const auto& held) { return held.get() == service; });
        return static_cast<std::size_t>(open - services_.begin());
    }

    mutable std::shared_mutex mutex_;
    std::vector<std::unique_ptr<DSN_MemberService>> services_;  // oldest first
};

OpenServices& Services()
{
    static OpenServices services;
    return services;
}

DSN_MemberService* CreateMemberService(LPCSTR name, LONG value, const MEMB_Definition* definition, CWnd* partner,
                                       SHORT mode, SHORT group, LONG last)
{
    auto service = std::make_unique<DSN_MemberService>();
    // A std::string must not be built from a null pointer, so a missing name becomes an empty one.
    service->name = name != nullptr ? name : "";
    service->value = value;
    service->mode = mode;
    service->group = group;
    service->last = last;
    service->partner = CWnd::SafeHwnd(partner);
    if (definition != nullptr) {
        service->record = *definition;
    } else if (std::optional<MEMB_Definition> fallback = DefaultDefinition(mode)) {
        service->record = std::move(*fallback);
    }
    return Services().Add(std::move(service));
}

}  // namespace

DSN_MemberService* ServeCreateMemberService(LPCSTR name, LONG value, MEMB_Definition* definition, CWnd* partner,
                                            SHORT mode, SHORT group, LONG last)
{
    return ServeExport(
        DsnLog(), kSlotCreateMemberService, static_cast<DSN_MemberService*>(nullptr),
        [&] { return CreateMemberService(name, value, definition, partner, mode, group, last); }, TextArg{name},
        value, PointerArg{definition}, static_cast<LONG>(CWnd::SafeHwnd(partner).Id()), mode, group, last);
}

MEMB_Definition* ServeGetMemberDefinition(DSN_MemberService* service)
{
    return ServeExport(DsnLog(), kSlotGetMemberDefinition, static_cast<MEMB_Definition*>(nullptr), [&] {
        DSN_MemberService* open = FindMemberService(service);
        // Points into the service itself: the module edits the record in place, and the pointer
        // ends with the service.
        return open != nullptr ? &open->record : nullptr;
    }, PointerArg{service});
}

void ServeDestroyMemberService(DSN_MemberService* service)
{
    ServeExport(DsnLog(), kSlotDestroyMemberService, 0, [&] {
        // The owner returned here is a temporary, so the service is freed at the end of this
        // statement, after Take has released the lock.
        Services().Take(service);
        return 0;
    }, PointerArg{service});
}

DSN_MemberService* FindMemberService(const DSN_MemberService* service)
{
    return Services().Find(service);
}

std::vector<DSN_MemberService*> OpenMemberServices()
{
    return Services().InOrder();
}

void DestroyAllMemberServices()
{
    Services().TakeAll();
}

}  // namespace host::libs
