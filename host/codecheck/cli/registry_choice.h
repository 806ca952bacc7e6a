// Which registry file codecheck uses and whether it can be used: --registry FILE, else
// $CODECHECK_REGISTRY, else the build's own. The file's type is looked at before anything opens
// it, so that a FIFO or a device is refused instead of read without end.
#pragma once

#include <optional>
#include <string>

namespace codecheck {

struct RegistryChoice {
    std::string path;
    std::string source;  // "--registry", "$CODECHECK_REGISTRY" or "the default"
};

RegistryChoice ChooseRegistry(const std::optional<std::string>& option, const std::string& fallback);

// Why the registry cannot be used, in words; none when it can. A file that does not exist yet is
// an empty registry; its folder must exist when folderNeeded (a command that only reads it).
std::optional<std::string> RegistryProblem(const RegistryChoice& registry, bool folderNeeded);

}  // namespace codecheck
