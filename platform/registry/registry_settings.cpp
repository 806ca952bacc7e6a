/*
 * Keeps the file path override and the read-only flags in one object for the process. The mutex
 * guards only the path; the flags are atomics set and read without it. The error text is held per
 * thread, so a failure on one thread does not replace what another reads.
 */
#include "platform/registry/registry_settings.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>

#include "platform/sync/read_mostly_mutex.h"

namespace platform::registry {
namespace {

constexpr const char* kPathVariable = "CODECHECK_REGISTRY";
constexpr const char* kDefaultPath = "registry.txt";

struct Settings {
    sync::ReadMostlyMutex mutex;  // the path is read by every creation of an object, on any thread
    std::string path;  // empty: the environment or the default
    std::array<std::atomic<bool>, kRoots.size()> readOnly{};
};

Settings& ProcessSettings()
{
    static Settings settings;
    return settings;
}

std::string& ThreadLastError()
{
    thread_local std::string text;
    return text;
}

}  // namespace

void SetFilePath(const std::string& path)
{
    auto& settings = ProcessSettings();
    std::lock_guard lock(settings.mutex);
    settings.path = path;
}

std::string FilePath()
{
    auto& settings = ProcessSettings();
    {
        const std::shared_lock lock(settings.mutex);
        // The copy is made while the lock is still held; the environment is read only after it is
        // released.
        if (!settings.path.empty()) return settings.path;
    }
    char const* variable = std::getenv(kPathVariable);
    // A variable set to nothing counts as unset.
    return variable != nullptr && *variable != '\0' ? variable : kDefaultPath;
}

void SetReadOnly(HKEY root, bool readOnly)
{
    // Any other handle is ignored without an error.
    if (auto const id = PredefinedRoot(root)) ProcessSettings().readOnly[RootIndex(*id)] = readOnly;
}

bool IsReadOnly(RootId root) { return ProcessSettings().readOnly[RootIndex(root)]; }

std::string LastError() { return ThreadLastError(); }

void SetLastError(std::string text) { ThreadLastError() = std::move(text); }

}  // namespace platform::registry
