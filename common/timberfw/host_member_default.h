// The host's default definition of a member-service kind (9, 10 or 11), which every default
// member definition starts from. It comes from the host's member library through the host
// library gateway; tests put a source of their own in place.
#pragma once

#include "hostapi/memb_definition.h"

namespace timberfw {

class QDSN_Interface;

// Assigns the host's definition of the service kind to record; record keeps what it holds when
// the host gives none.
using HostDefaultSource = void (*)(SHORT serviceKind, MEMB_Definition& record);

// Through the source in place.
void AssignHostDefaultDefinition(SHORT serviceKind, MEMB_Definition& record);

// The host's member library: a member service of the kind with an empty name and no record,
// its definition assigned, the service destroyed. The gateway keeps the record it gave, and
// later calls for the kind copy that without asking the library again. A library that cannot be loaded raises
// UDynamicLibrary::Ex_UnableToLoad (after its message) with record as it was.
void DefinitionFromHostLibrary(QDSN_Interface& gateway, SHORT serviceKind, MEMB_Definition& record);
// Through the module's gateway.
void DefinitionFromHostLibrary(SHORT serviceKind, MEMB_Definition& record);

// Puts a source in place for its lifetime (one thread, as every call of a timber module).
class ScopedHostDefaultSource {
public:
    explicit ScopedHostDefaultSource(HostDefaultSource source);
    ~ScopedHostDefaultSource();
    ScopedHostDefaultSource(const ScopedHostDefaultSource&) = delete;
    ScopedHostDefaultSource& operator=(const ScopedHostDefaultSource&) = delete;

private:
    HostDefaultSource previous_;
};

}  // namespace timberfw
