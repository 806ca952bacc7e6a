// What codecheck keeps of each module file it registered, under a key of its own: the file's
// size and hash (module_identity) and the keys its registration added, each with the digest it
// had then. A file that changed since is refused before it is mapped, and a module that no
// longer loads is unregistered from the record alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/codemodules/file_identity.h"

namespace codecheck {

struct ModuleRecord {
    FileIdentity identity;
    std::vector<std::pair<std::string, std::uint64_t>> keys;  // full key path, digest as written
};

// The path a record is kept under: the file's canonical path (the one the module registers as
// its server), or the path as given when it cannot be resolved.
std::string RecordedPath(const std::string& path);

std::optional<ModuleRecord> ReadModuleRecord(const std::string& path);
// The same, telling a registry that cannot be read (ERROR_BADDB, say: the answer) from one that
// keeps no record of the file (ERROR_SUCCESS, record empty).
long FindModuleRecord(const std::string& path, std::optional<ModuleRecord>& record);
// ERROR_SUCCESS or the registry's error.
long WriteModuleRecord(const std::string& path, const ModuleRecord& record);
long DeleteModuleRecord(const std::string& path);

// Deletes each key of the record that still holds what the registration wrote (a key another
// module's registration wrote into since, such as a shared ProgID or parent key, stays), then
// the record.
long RemoveRecordedRegistration(const std::string& path, const ModuleRecord& record);

// How the file is no longer the one the record was made from: "cannot be read", "changed since it
// was registered (<identity> then, <identity> now)"; empty when it is that file.
std::string ChangeSinceRegistered(const std::string& path, const ModuleRecord& record);
// The same of an identity read already (none: the file could not be read).
std::string ChangeFromRecord(const std::optional<FileIdentity>& now, const ModuleRecord& record);

}  // namespace codecheck
