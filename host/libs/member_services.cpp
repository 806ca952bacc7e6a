#include "host/libs/member_services.h"

#include <algorithm>
#include <memory>

#include "host/libs/default_definitions.h"
#include "host/libs/library_logs.h"
#include "platform/ui/cwnd.h"

namespace host::libs {
namespace {

std::vector<std::unique_ptr<DSN_MemberService>>& Services()
{
    static std::vector<std::unique_ptr<DSN_MemberService>> services;
    return services;
}

auto FindOpen(const DSN_MemberService* service)
{
    return std::find_if(Services().begin(), Services().end(),
                        [service](const auto& open) { return open.get() == service; });
}

DSN_MemberService* CreateMemberService(LPCSTR name, LONG value, const MEMB_Definition* definition, CWnd* partner,
                                       SHORT mode, SHORT group, LONG last)
{
    auto service = std::make_unique<DSN_MemberService>();
    service->name = name != nullptr ? name : "";
    service->value = value;
    service->mode = mode;
    service->group = group;
    service->last = last;
    service->partner = CWnd::SafeHwnd(partner);
    if (definition != nullptr) {
        service->record = *definition;
    } else if (const MEMB_Definition* fallback = DefaultDefinition(mode)) {
        service->record = *fallback;
    }
    Services().push_back(std::move(service));
    return Services().back().get();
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
        return open != nullptr ? &open->record : nullptr;
    }, PointerArg{service});
}

void ServeDestroyMemberService(DSN_MemberService* service)
{
    ServeExport(DsnLog(), kSlotDestroyMemberService, 0, [&] {
        const auto open = FindOpen(service);
        if (open != Services().end()) Services().erase(open);
        return 0;
    }, PointerArg{service});
}

DSN_MemberService* FindMemberService(const DSN_MemberService* service)
{
    const auto open = FindOpen(service);
    return open != Services().end() ? open->get() : nullptr;
}

std::vector<DSN_MemberService*> OpenMemberServices()
{
    std::vector<DSN_MemberService*> open;
    for (const auto& service : Services()) open.push_back(service.get());
    return open;
}

void DestroyAllMemberServices()
{
    Services().clear();
}

}  // namespace host::libs
