/*
 * Turns a predefined handle, or a root name read from a file, into a RootId; whatever matches
 * neither root gives nullopt, so callers must test the result.
 */
#include "platform/registry/registry_roots.h"

#include "platform/registry/key_name.h"

namespace platform::registry {

std::optional<RootId> PredefinedRoot(HKEY key)
{
    if (key == HKEY_LOCAL_MACHINE) return RootId::LocalMachine;
    if (key == HKEY_CLASSES_ROOT) return RootId::ClassesRoot;
    return std::nullopt;
}

std::optional<RootId> RootByName(std::string_view name)
{
    for (auto const& root : kRoots) {
        if (SameName(root.name, name)) return root.id;
    }
    return std::nullopt;
}

}  // namespace platform::registry
