// RegDeleteKey and RegDeleteTree.
#include "platform/registry/reg_call.h"
#include "platform/registry/registry_file.h"

namespace platform::registry {
namespace {

// Removes the key at path (below the handle's key); a key with subkeys only if allowed.
Edit RemoveKey(Tree& tree, const KeyRef& ref, const KeyPath& path, bool withSubkeys)
{
    if (HandleKey(tree, ref) == nullptr) return {ERROR_KEY_DELETED};
    KeyPath const parentPath(path.begin(), path.end() - 1);
    Key* parent = tree.Root(ref.root).Find(parentPath);
    const Key* target = parent != nullptr ? parent->FindSubkey(path.back()) : nullptr;
    if (target == nullptr) return {ERROR_FILE_NOT_FOUND};
    if (!withSubkeys && !target->Subkeys().empty()) return {ERROR_KEY_HAS_CHILDREN};
    parent->RemoveSubkey(path.back());
    return {ERROR_SUCCESS, true};
}

Edit ClearKey(Tree& tree, const KeyRef& ref)
{
    Key* key = HandleKey(tree, ref);
    if (key == nullptr) return {ERROR_KEY_DELETED};
    return {ERROR_SUCCESS, key->Clear()};
}

}  // namespace
}  // namespace platform::registry

using namespace platform::registry;

// An empty subkey deletes the handle's own key, which needs the delete right of the handle.
LONG RegDeleteKey(HKEY key, LPCSTR subKey)
{
    return GuardedCall([&]() -> LONG {
        if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
        KeyRef ref;
        if (LONG const error = ResolveForWrite(key, 0, ref)) return error;
        KeyPath path;
        if (LONG const error = ResolveSubkey(ref, subKey, path)) return error;
        bool const ownKey = path.size() == ref.path.size();
        if (path.empty() || (ownKey && (ref.access & kDeleteRight) == 0)) return ERROR_ACCESS_DENIED;
        return RegistryFile().Modify([&](Tree& tree) { return RemoveKey(tree, ref, path, false); });
    });
}

// A null or empty subkey empties the handle's own key, which needs KEY_SET_VALUE.
LONG RegDeleteTree(HKEY key, LPCSTR subKey)
{
    return GuardedCall([&]() -> LONG {
        KeyRef ref;
        if (LONG const error = ResolveForWrite(key, 0, ref)) return error;
        KeyPath path;
        if (LONG const error = ResolveSubkey(ref, subKey, path)) return error;
        if (path.size() == ref.path.size()) {
            if ((ref.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
            return RegistryFile().Modify([&](Tree& tree) { return ClearKey(tree, ref); });
        }
        return RegistryFile().Modify([&](Tree& tree) { return RemoveKey(tree, ref, path, true); });
    });
}
