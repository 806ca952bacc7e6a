// RegSetValueEx, RegQueryValueEx, RegDeleteValue and RegEnumValue.
#include <algorithm>

#include "platform/registry/reg_call.h"
#include "platform/registry/registry_file.h"

namespace platform::registry {
namespace {

// REG_SZ data keeps a terminating 0; text given without one gets it.
std::vector<BYTE> StoredData(DWORD type, const BYTE* data, DWORD size)
{
    std::vector<BYTE> bytes;
    if (size != 0) bytes.assign(data, data + size);
    // A 0 anywhere counts, not only at the end: the bytes a, 0, b stay as they are, "ab" without a
    // terminator grows to 3 bytes, and empty text becomes a single 0. Other types are stored
    // exactly as given.
    if (type == REG_SZ && std::ranges::find(bytes, BYTE{0}) == bytes.end()) bytes.push_back(0);
    return bytes;
}

// A null name and an empty one mean the same value.
std::string_view NameOf(LPCSTR valueName) { return valueName != nullptr ? valueName : ""; }

}  // namespace
}  // namespace platform::registry

using namespace platform::registry;

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    return GuardedCall([&]() -> LONG {
        std::string_view const name = NameOf(valueName);
        // Null data is accepted with a size of 0, which gives an empty value, or a lone terminator
        // for REG_SZ.
        if ((data == nullptr && size != 0) || !IsValidValueName(name)) return ERROR_INVALID_PARAMETER;
        KeyRef ref;
        if (LONG const error = ResolveForWrite(key, KEY_SET_VALUE, ref)) return error;
        std::vector<BYTE> bytes = StoredData(type, data, size);
        return RegistryFile().Modify([&](Tree& tree) -> Edit {
            Key* target = HandleKey(tree, ref);
            if (target == nullptr) return {ERROR_KEY_DELETED};
            // What SetValue returns becomes the changed flag; inside a pending change, a false one
            // gives Write no reason to store the file.
            return {ERROR_SUCCESS, target->SetValue(name, type, bytes)};
        });
    });
}

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                     DWORD* size)
{
    return GuardedCall([&]() -> LONG {
        // Data without a size is refused, since nothing would tell how much the buffer holds.
        if (reserved != nullptr || (data != nullptr && size == nullptr)) return ERROR_INVALID_PARAMETER;
        KeyRef ref;
        if (LONG const error = ResolveForRead(key, KEY_QUERY_VALUE, ref)) return error;
        Value found;
        LONG const error = RegistryFile().Read([&](const Tree& tree) {
            const Key* target = HandleKey(tree, ref);
            if (target == nullptr) return ERROR_KEY_DELETED;
            const Value* value = target->FindValue(NameOf(valueName));
            if (value == nullptr) return ERROR_FILE_NOT_FOUND;
            // Copied, so that the caller's buffers are filled after the read has ended and nothing
            // points into the tree.
            found = *value;
            return ERROR_SUCCESS;
        });
        if (error != ERROR_SUCCESS) return error;
        // Set before the data is copied, so a caller that only asks for the size, or whose buffer
        // is too small, still learns the type.
        if (type != nullptr) *type = found.type;
        return CopyData(found.data, data, size);
    });
}

LONG RegDeleteValue(HKEY key, LPCSTR valueName)
{
    return GuardedCall([&]() -> LONG {
        KeyRef ref;
        if (LONG const error = ResolveForWrite(key, KEY_SET_VALUE, ref)) return error;
        return RegistryFile().Modify([&](Tree& tree) -> Edit {
            Key* target = HandleKey(tree, ref);
            if (target == nullptr) return {ERROR_KEY_DELETED};
            // A missing value returns without the changed flag, so a failed delete causes no
            // write.
            if (!target->RemoveValue(NameOf(valueName))) return {ERROR_FILE_NOT_FOUND};
            return {ERROR_SUCCESS, true};
        });
    });
}

LONG RegEnumValue(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD* reserved,
                  DWORD* type, BYTE* data, DWORD* size)
{
    return GuardedCall([&]() -> LONG {
        if (name == nullptr || nameLength == nullptr || reserved != nullptr ||
            (data != nullptr && size == nullptr)) {
            return ERROR_INVALID_PARAMETER;
        }
        KeyRef ref;
        if (LONG const error = ResolveForRead(key, KEY_QUERY_VALUE, ref)) return error;
        Value found;
        LONG const error = RegistryFile().Read([&](const Tree& tree) {
            const Key* target = HandleKey(tree, ref);
            if (target == nullptr) return ERROR_KEY_DELETED;
            if (index >= target->Values().size()) return ERROR_NO_MORE_ITEMS;
            found = target->Values()[index];
            return ERROR_SUCCESS;
        });
        if (error != ERROR_SUCCESS) return error;
        // The name goes first: if its buffer is too short, type, data and size stay untouched. If
        // the name fits but the data does not, the name and type are already filled in when the
        // same ERROR_MORE_DATA comes back, so the caller has to compare both lengths with its
        // buffers to see which one to enlarge.
        if (LONG const nameError = CopyName(found.name, name, nameLength)) return nameError;
        if (type != nullptr) *type = found.type;
        return CopyData(found.data, data, size);
    });
}
