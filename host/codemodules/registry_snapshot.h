// Every key of the registry's two roots with a digest of what lies in and under it, so that
// what a module's registration wrote can be told from what was there, and later found as it
// was written.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace codecheck {

// Full key path ("HKCR\CLSID\{...}"; names as stored) -> digest of its values and subkeys.
using RegistrySnapshot = std::map<std::string, std::uint64_t>;

RegistrySnapshot TakeRegistrySnapshot();
// The digest of one key as the snapshot would give it; none when the key is not there.
std::optional<std::uint64_t> KeyDigest(const std::string& fullPath);

// The keys of after that before lacks, each with its digest, a key before the keys under it.
std::vector<std::pair<std::string, std::uint64_t>> AddedKeys(const RegistrySnapshot& before,
                                                            const RegistrySnapshot& after);

// Deletes the key with everything under it; ERROR_SUCCESS or the error.
long DeleteKeyTree(const std::string& fullPath);

}  // namespace codecheck
