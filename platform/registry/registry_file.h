// One call's work on the registry file. Reads take the lock shared; a change takes it
// exclusive, reads the file, applies itself and replaces the file only when it changed
// something. A malformed file answers ERROR_BADDB and is never written. Inside a transaction
// of this thread on the same file, both work on the transaction's copy instead.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/registry/key_tree.h"
#include "platform/registry/registry.h"

namespace platform::registry {

class FileLock;

// What an edit did. An edit that fails leaves the tree as it found it.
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
    std::string path_;
};

// The tree of the file at path (an empty one when there is no file yet), parsed once for as
// long as the text stays the same. Sets or clears LastError.
LONG LoadTree(const std::string& path, std::shared_ptr<const Tree>& tree);
// Replaces the file at path with the text of tree, under the exclusive lock the caller holds;
// the written tree is kept as the parse of the new text.
LONG StoreTree(const std::string& path, const FileLock& lock, Tree tree);
// The lock file of the registry file at path.
std::string LockPath(const std::string& path);

}  // namespace platform::registry
