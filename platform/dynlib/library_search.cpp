#include "platform/dynlib/library_search.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/dynlib/shared_object.h"

namespace platform::dynlib {
namespace {

struct FreeDeleter {
    void operator()(char* text) const { std::free(text); }
};

std::optional<std::string> RegularFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::string real = RealPath(path);
    if (real.empty()) return std::nullopt;
    return real;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// Where this library lies: the host's own libraries are installed beside it.
std::string PlatformFolder()
{
    const std::optional<AddressOwner> owner = FindAddressOwner(reinterpret_cast<const void*>(&RealPath));
    return owner ? FolderOf(owner->path) : std::string();
}

char FoldAscii(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// The regular file of the folder whose name matches ignoring ASCII case; of several, the first
// in byte order, so that the choice does not depend on the order the folder lists them.
std::optional<std::string> RegularFileIgnoringCase(const std::string& folder, std::string_view name)
{
    std::error_code error;
    std::vector<std::string> matches;
    for (std::filesystem::directory_iterator entry(folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        if (SameNameIgnoringCase(candidate, name)) matches.push_back(candidate);
    }
    std::ranges::sort(matches);
    for (const std::string& match : matches) {
        if (auto found = RegularFile(folder + match)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::string RealPath(const std::string& path)
{
    const std::unique_ptr<char, FreeDeleter> resolved(realpath(path.c_str(), nullptr));
    return resolved ? std::string(resolved.get()) : std::string();
}

const std::string& ExecutablePath()
{
    static const std::string path = [] {
        std::string real = RealPath("/proc/self/exe");
        return real.empty() ? std::string("/proc/self/exe") : real;
    }();
    return path;
}

const std::vector<std::string>& LibraryFolders()
{
    static const std::vector<std::string> folders = [] {
        std::vector<std::string> found = {FolderOf(ExecutablePath())};
        const std::string platform = PlatformFolder();
        // Only a folder of its own: an empty one would be the current folder.
        if (platform.starts_with('/') && platform != found.front()) found.push_back(platform);
        return found;
    }();
    return folders;
}

std::optional<std::string> FindLibraryIn(std::span<const std::string> folders, std::string_view name)
{
    const std::string file(name);
    // As on Windows, "DSN.dll" names dsn.dll: a bare name not found as written is looked for
    // again ignoring case, in the same folders and the same order.
    for (const std::string& folder : folders) {
        if (auto found = RegularFile(folder + file)) return found;
    }
    for (const std::string& folder : folders) {
        if (auto found = RegularFileIgnoringCase(folder, file)) return found;
    }
    return std::nullopt;
}

std::optional<std::string> FindLibraryFile(std::string_view name)
{
    if (name.find('/') != std::string_view::npos) return RegularFile(std::string(name));
    return FindLibraryIn(LibraryFolders(), name);
}

}  // namespace platform::dynlib
