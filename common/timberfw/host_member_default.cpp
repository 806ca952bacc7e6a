#include "common/timberfw/host_member_default.h"

#include <utility>

namespace timberfw {

namespace {

HostDefaultSource& Source()
{
    static HostDefaultSource source = &DefinitionFromHostLibrary;
    return source;
}

}  // namespace

void AssignHostDefaultDefinition(SHORT serviceKind, MEMB_Definition& record)
{
    Source()(serviceKind, record);
}

// The call through the host library gateway goes here: code group 2, DSN_CreateMemberService
// ("", 0, no record, no window, the kind), DSN_GetMemberDefinition assigned when not null,
// DSN_DestroyMemberService. Until then the host gives no definition.
void DefinitionFromHostLibrary(SHORT, MEMB_Definition&) {}

ScopedHostDefaultSource::ScopedHostDefaultSource(HostDefaultSource source)
    : previous_(std::exchange(Source(), source))
{
}

ScopedHostDefaultSource::~ScopedHostDefaultSource()
{
    Source() = previous_;
}

}  // namespace timberfw
