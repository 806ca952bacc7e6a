#include "platform/testing/test_paths.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace test_paths {

namespace {

namespace fs = std::filesystem;

std::string ReadBinDir()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path())
        throw std::runtime_error("cannot read the folder of the running executable: " + error.message());
    return exe.parent_path().string() + "/";
}

}  // namespace

const std::string& BinDir()
{
    static const std::string dir = ReadBinDir();
    return dir;
}

std::string FromBin(std::string_view relative)
{
    return (fs::path(BinDir()) / relative).lexically_normal().string();
}

std::filesystem::path TestFolder(std::string_view prefix, std::string_view testName)
{
    std::string name(testName);
    std::replace(name.begin(), name.end(), '/', '_');
    return fs::temp_directory_path() / (std::string(prefix) + "_" + std::to_string(::getpid()) + "_" + name);
}

}  // namespace test_paths
