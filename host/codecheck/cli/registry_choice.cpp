#include "host/codecheck/cli/registry_choice.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace codecheck {
namespace {

std::string RegistryNamed(const RegistryChoice& registry)
{
    return "the registry '" + registry.path + "' (" + registry.source + ")";
}

// The folder a path names its file in; "." for a bare file name.
std::string FolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

}  // namespace

RegistryChoice ChooseRegistry(const std::optional<std::string>& option, const std::string& fallback)
{
    if (option) return {*option, "--registry"};
    if (const char* env = std::getenv("CODECHECK_REGISTRY"); env && *env) return {env, "$CODECHECK_REGISTRY"};
    return {fallback, "the default"};
}

std::optional<std::string> RegistryProblem(const RegistryChoice& registry, bool folderNeeded)
{
    if (registry.path.empty()) return RegistryNamed(registry) + " is an empty path";
    struct stat status {};
    if (::stat(registry.path.c_str(), &status) == 0) {
        if (S_ISREG(status.st_mode)) return std::nullopt;
        return RegistryNamed(registry) + (S_ISDIR(status.st_mode) ? " is a folder" : " is not a regular file") +
               "; give the path of a registry file";
    }
    if (errno != ENOENT && errno != ENOTDIR)
        return RegistryNamed(registry) + " cannot be looked at: " + std::strerror(errno);
    if (!folderNeeded) return std::nullopt;
    const std::string folder = FolderOf(registry.path);
    if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return std::nullopt;
    return RegistryNamed(registry) + " is in a folder that does not exist: " + folder;
}

}  // namespace codecheck
