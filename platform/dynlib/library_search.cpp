#include "platform/dynlib/library_search.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>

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
    if (auto found = RegularFile(ExecutableDirectory() + file)) return found;
    return RegularFile("./" + file);
}

}  // namespace platform::dynlib
