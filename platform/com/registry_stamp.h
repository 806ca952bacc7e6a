// What tells that the registry file changed, without reading it: its name, and the identity,
// size and times of the file under that name. A change replaces the file by rename, so every
// change by this process or another gives a new file and a new stamp.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct RegistryStamp {
    std::string path;
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // ns
    std::int64_t changed = 0;   // ns

    bool operator==(const RegistryStamp&) const = default;
};

// The stamp of the registry file the registry reads now.
RegistryStamp CurrentRegistryStamp();

}  // namespace platform
