// The object map of a framework-A module: each class of its identity table served by the
// framework's class of its role. A class of no role is registered but not creatable.
#pragma once

#include <array>
#include <cstddef>

#include "common/modulecore/module_identity.h"
#include "platform/com/module.h"

namespace codeui {

// The creation function of the framework's class of a role; null for ClassRole::None.
platform::CreateInstanceFn CreatorOfRole(modulecore::ClassRole role);

template <std::size_t N>
std::array<platform::ObjectMapEntry, N> FrameworkObjectMap(const modulecore::ClassIdentity (&classes)[N])
{
    std::array<platform::ObjectMapEntry, N> map{};
    for (std::size_t i = 0; i < N; ++i) map[i] = {classes[i].clsid, CreatorOfRole(classes[i].role), nullptr};
    return map;
}

}  // namespace codeui
