// What every Reg* function shares: no exception leaves it, the handle is checked for the
// rights the call needs, and results go to the caller's buffers with Win32 sizes.
#pragma once

#include <string_view>
#include <vector>

#include "platform/registry/key_handles.h"
#include "platform/registry/key_tree.h"

namespace platform::registry {

inline constexpr REGSAM kDeleteRight = 0x00010000;
// The rights that change a key; a read-only root grants none of them.
inline constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | kDeleteRight;

template <class Body>
LONG GuardedCall(Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return ERROR_NOT_ENOUGH_MEMORY;  // only allocation throws here
    }
}

// The key behind a handle, checked for the rights a call needs of it.
LONG ResolveForRead(HKEY key, REGSAM needed, KeyRef& ref);
// Also ERROR_ACCESS_DENIED under a read-only root.
LONG ResolveForWrite(HKEY key, REGSAM needed, KeyRef& ref);

// The caller's subkey below the handle's key; null reads as empty.
LONG ResolveSubkey(const KeyRef& ref, LPCSTR subKey, KeyPath& path);

// The handle's key in the tree, or null when it was deleted.
const Key* HandleKey(const Tree& tree, const KeyRef& ref);
Key* HandleKey(Tree& tree, const KeyRef& ref);

// A name into a buffer of *length characters, terminator included; *length becomes the
// name's length without it (ERROR_MORE_DATA when the buffer is too short).
LONG CopyName(std::string_view name, LPSTR buffer, DWORD* length);
// Data into a buffer of *size bytes; null buffer: only the size. *size becomes the data's
// size (ERROR_MORE_DATA when the buffer is too small). Null size: nothing is copied.
LONG CopyData(const std::vector<BYTE>& data, BYTE* buffer, DWORD* size);

}  // namespace platform::registry
