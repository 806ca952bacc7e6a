// RegCreateKeyEx, RegOpenKeyEx, RegCloseKey and RegEnumKeyEx.
#include <cstring>

#include "platform/registry/reg_call.h"
#include "platform/registry/registry_file.h"
#include "platform/registry/registry_settings.h"

namespace platform::registry {
namespace {

// Walks from the handle's key down the path, creating what is missing.
Edit CreatePath(Tree& tree, const KeyRef& parent, const KeyPath& path, bool& created)
{
    // A handle refers to its key by path, so the key may have been deleted since the handle was
    // opened.
    Key* key = HandleKey(tree, parent);
    if (key == nullptr) return {ERROR_KEY_DELETED};
    // path already begins with the parent's own path, so the walk starts behind it: with 2 names
    // in the parent and 4 in path, only positions 2 and 3 are walked. An empty subkey walks
    // nothing and gives the parent itself.
    for (std::size_t i = parent.path.size(); i < path.size(); ++i) {
        Key* next = key->FindSubkey(path[i]);
        if (next == nullptr) {
            // The right is needed only when a key is missing, so a handle without it can still
            // reach an existing path. The check falls at the first missing key, before anything is
            // added, so a refusal leaves the tree as it was.
            if ((parent.access & KEY_CREATE_SUB_KEY) == 0) return {ERROR_ACCESS_DENIED};
            next = &key->AddSubkey(path[i]);
            created = true;
        }
        key = next;
    }
    // created also serves as the changed flag: merely opening existing keys changes nothing.
    return {ERROR_SUCCESS, created};
}

constexpr std::size_t kFileTimeSize = 8;

}  // namespace
}  // namespace platform::registry

using namespace platform::registry;

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, void*,
                    HKEY* result, DWORD* disposition)
{
    return GuardedCall([&]() -> LONG {
        if (result == nullptr || subKey == nullptr) return ERROR_INVALID_PARAMETER;
        *result = nullptr;
        KeyRef parent;
        // No right is asked for yet, as CreatePath decides that once it knows whether a key is
        // missing. A read-only root is refused here even if the path exists.
        if (LONG const error = ResolveForWrite(key, 0, parent)) return error;
        KeyPath path;
        if (LONG const error = ResolveSubkey(parent, subKey, path)) return error;
        bool created = false;
        LONG const error =
            RegistryFile().Modify([&](Tree& tree) { return CreatePath(tree, parent, path, created); });
        if (error != ERROR_SUCCESS) return error;
        if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
        *result = OpenHandle({parent.root, std::move(path), access});
        return ERROR_SUCCESS;
    });
}

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM access, HKEY* result)
{
    return GuardedCall([&]() -> LONG {
        if (result == nullptr) return ERROR_INVALID_PARAMETER;
        *result = nullptr;
        KeyRef parent;
        if (LONG const error = ResolveForRead(key, 0, parent)) return error;
        // Write rights are refused at opening under a read-only root, not first when the handle is
        // used to write.
        if ((access & kWriteRights) != 0 && IsReadOnly(parent.root)) return ERROR_ACCESS_DENIED;
        KeyPath path;
        if (LONG const error = ResolveSubkey(parent, subKey, path)) return error;
        LONG const error = RegistryFile().Read([&](const Tree& tree) {
            // Without this check a deleted parent would look the same as a missing subkey, since
            // both make the lookup of path fail.
            if (HandleKey(tree, parent) == nullptr) return ERROR_KEY_DELETED;
            return tree.Root(parent.root).Find(path) != nullptr ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
        });
        if (error != ERROR_SUCCESS) return error;
        *result = OpenHandle({parent.root, std::move(path), access});
        return ERROR_SUCCESS;
    });
}

LONG RegCloseKey(HKEY key)
{
    return GuardedCall([&]() -> LONG {
        // Closing a predefined root succeeds without reaching CloseHandle.
        if (PredefinedRoot(key)) return ERROR_SUCCESS;
        return CloseHandle(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
    });
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD* reserved,
                  LPSTR keyClass, DWORD* classLength, void* lastWriteTime)
{
    return GuardedCall([&]() -> LONG {
        if (name == nullptr || nameLength == nullptr || reserved != nullptr) return ERROR_INVALID_PARAMETER;
        KeyRef ref;
        if (LONG const error = ResolveForRead(key, KEY_ENUMERATE_SUB_KEYS, ref)) return error;
        std::string found;
        LONG const error = RegistryFile().Read([&](const Tree& tree) {
            const Key* parent = HandleKey(tree, ref);
            if (parent == nullptr) return ERROR_KEY_DELETED;
            // The index is a position in the current list, not a lasting id: removing a subkey
            // moves the later ones down by one, so a caller that deletes while counting up skips
            // keys.
            if (index >= parent->Subkeys().size()) return ERROR_NO_MORE_ITEMS;
            found = parent->Subkeys()[index].Name();
            return ERROR_SUCCESS;
        });
        if (error != ERROR_SUCCESS) return error;
        // Keys have no class and no write time here.
        if (keyClass != nullptr && classLength != nullptr && *classLength > 0) keyClass[0] = '\0';
        if (classLength != nullptr) *classLength = 0;
        if (lastWriteTime != nullptr) std::memset(lastWriteTime, 0, kFileTimeSize);
        // The call keeps no position, so after ERROR_MORE_DATA the caller can repeat the same
        // index with a larger buffer.
        return CopyName(found, name, nameLength);
    });
}
