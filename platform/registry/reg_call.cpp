/*
 * Turns what a caller passes in into checked internal values, and results back into the caller's
 * buffers. A handle is resolved to a KeyRef first, since the subkey is joined to that ref's path
 * and the key is looked up under its root. Nodes are found anew by path in the tree at hand, never
 * kept in the ref.
 */
#include "platform/registry/reg_call.h"

#include <cstring>

#include "platform/registry/registry_settings.h"

namespace platform::registry {

LONG ResolveForRead(HKEY key, REGSAM needed, KeyRef& ref)
{
    auto resolved = ResolveHandle(key);
    if (!resolved) return ERROR_INVALID_HANDLE;
    // Every needed bit must be present; a needed of 0 accepts any handle that resolves.
    if ((resolved->access & needed) != needed) return ERROR_ACCESS_DENIED;
    ref = std::move(*resolved);
    return ERROR_SUCCESS;
}

LONG ResolveForWrite(HKEY key, REGSAM needed, KeyRef& ref)
{
    if (LONG const result = ResolveForRead(key, needed, ref)) return result;
    return IsReadOnly(ref.root) ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
}

LONG ResolveSubkey(const KeyRef& ref, LPCSTR subKey, KeyPath& path)
{
    auto const relative = ParseSubkeyPath(subKey != nullptr ? subKey : "");
    auto joined = relative ? JoinPaths(ref.path, *relative) : std::nullopt;
    if (!joined) return ERROR_INVALID_PARAMETER;
    path = std::move(*joined);
    return ERROR_SUCCESS;
}

const Key* HandleKey(const Tree& tree, const KeyRef& ref) { return tree.Root(ref.root).Find(ref.path); }

Key* HandleKey(Tree& tree, const KeyRef& ref) { return tree.Root(ref.root).Find(ref.path); }

LONG CopyName(std::string_view name, LPSTR buffer, DWORD* length)
{
    DWORD const capacity = *length;
    *length = static_cast<DWORD>(name.size());
    // An equal capacity is too short, as the terminator needs a place: "abc" takes 4, while
    // *length reports 3.
    if (capacity <= name.size()) return ERROR_MORE_DATA;
    std::memcpy(buffer, name.data(), name.size());
    buffer[name.size()] = '\0';
    return ERROR_SUCCESS;
}

LONG CopyData(const std::vector<BYTE>& data, BYTE* buffer, DWORD* size)
{
    if (size == nullptr) return ERROR_SUCCESS;
    DWORD const capacity = *size;
    *size = static_cast<DWORD>(data.size());
    if (buffer == nullptr) return ERROR_SUCCESS;
    if (capacity < data.size()) return ERROR_MORE_DATA;
    // An empty vector's data() may be null, which memcpy must not be given.
    if (!data.empty()) std::memcpy(buffer, data.data(), data.size());
    return ERROR_SUCCESS;
}

}  // namespace platform::registry
