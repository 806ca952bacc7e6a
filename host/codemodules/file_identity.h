// What identifies a module file's contents: its size and a hash of its bytes. Kept in the
// registry when the module is registered, so that a file changed since is known before it is
// mapped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace codecheck {

struct FileIdentity {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const FileIdentity&) const = default;
};

// None when the file cannot be read.
std::optional<FileIdentity> ReadFileIdentity(const std::string& path);
// The same of the file a descriptor is open on, read from its start whatever its offset.
std::optional<FileIdentity> ReadFileIdentity(int descriptor);

// "154608 bytes, hash 0123456789abcdef"
std::string IdentityText(const FileIdentity& identity);

}  // namespace codecheck
