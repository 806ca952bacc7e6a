// The type library of a module: the module file itself, else "<module>.tlb" beside it.
#pragma once

#include <string>

#include "platform/com/hresult.h"

namespace modulecore {

// The path with its extension replaced by ".tlb" (appended when the file name has none). Only a
// "." after the last path separator starts an extension.
std::string TypeLibPathFor(const std::string& modulePath);
// The folder part of a path, up to and including its last "\", "/" or ":".
std::string FolderOf(const std::string& path);

// Loads the library from the module file, else from the ".tlb" beside it, and registers it with
// its folder as help directory. Answers the load or registration result.
HRESULT RegisterModuleTypeLib(const std::string& modulePath);
// Loads the library as registration does and unregisters it by its identifier, version,
// locale and system kind; answers the result (callers may ignore it).
HRESULT UnregisterModuleTypeLib(const std::string& modulePath);

}  // namespace modulecore
