// One call's work on the registry file. Reads take the lock shared; a change takes it
// exclusive, reads the file, applies itself and replaces the file only when it changed
// something. A malformed file answers ERROR_BADDB and is never written.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/registry/key_tree.h"
#include "platform/registry/registry.h"

namespace platform::registry {

struct Edit {
    LONG result = ERROR_SUCCESS;
    bool changed = false;
};

class RegistryFile {
public:
    // The file named by the settings at the time of the call.
    RegistryFile();

    LONG Read(const std::function<LONG(const Tree&)>& read) const;
    LONG Modify(const std::function<Edit(Tree&)>& edit) const;

private:
    // The file's tree; an empty one when there is no file yet.
    LONG Load(std::shared_ptr<const Tree>& tree) const;

    std::string path_;
};

}  // namespace platform::registry
