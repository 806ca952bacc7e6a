// The predefined root keys this registry keeps, in the order the file lists them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/registry/registry.h"

namespace platform::registry {

enum class RootId { LocalMachine, ClassesRoot };

struct RootInfo {
    RootId id;
    std::string_view name;
};

inline constexpr std::array<RootInfo, 2> kRoots{{
    {RootId::LocalMachine, "HKEY_LOCAL_MACHINE"},
    {RootId::ClassesRoot, "HKEY_CLASSES_ROOT"},
}};

constexpr std::size_t RootIndex(RootId id) { return static_cast<std::size_t>(id); }
static_assert(kRoots[RootIndex(RootId::LocalMachine)].id == RootId::LocalMachine);
static_assert(kRoots[RootIndex(RootId::ClassesRoot)].id == RootId::ClassesRoot);

// The root a predefined handle stands for; nothing for any other handle.
std::optional<RootId> PredefinedRoot(HKEY key);
// The root named in a file (case-insensitive).
std::optional<RootId> RootByName(std::string_view name);

}  // namespace platform::registry
