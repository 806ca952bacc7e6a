// Open key handles: each remembers its root, its key's path and the rights it was opened
// with. The key itself is looked up again on every call, since another call or process may
// have deleted it meanwhile.
#pragma once

#include <optional>

#include "platform/registry/key_name.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_roots.h"

namespace platform::registry {

struct KeyRef {
    RootId root = RootId::LocalMachine;
    KeyPath path;
    REGSAM access = 0;
};

// A predefined root (every right) or a handle still open; nothing for any other value.
std::optional<KeyRef> ResolveHandle(HKEY key);
HKEY OpenHandle(KeyRef ref);
// False for a handle that is not open.
bool CloseHandle(HKEY key);

}  // namespace platform::registry
