// Process-wide settings of the registry (the file path and read-only roots) and the
// thread's last file error. The public setters are declared in registry.h.
#pragma once

#include <string>

#include "platform/registry/registry_roots.h"

namespace platform::registry {

bool IsReadOnly(RootId root);
void SetLastError(std::string text);

}  // namespace platform::registry
