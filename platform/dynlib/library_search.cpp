#include "platform/dynlib/library_search.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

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

std::string ExecutableDirectory()
{
    const std::string& executable = ExecutablePath();
    return executable.substr(0, executable.rfind('/') + 1);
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
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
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

std::optional<std::string> FindLibraryFile(std::string_view name)
{
    const std::string file(name);
    if (file.find('/') != std::string::npos) return RegularFile(file);
    // As on Windows, "DSN.dll" names dsn.dll: a bare name not found as written is looked for
    // again ignoring case, in the same folders and the same order.
    const std::string folders[] = {ExecutableDirectory(), "./"};
    for (const std::string& folder : folders) {
        if (auto found = RegularFile(folder + file)) return found;
    }
    for (const std::string& folder : folders) {
        if (auto found = RegularFileIgnoringCase(folder, file)) return found;
    }
    return std::nullopt;
}

}  // namespace platform::dynlib
