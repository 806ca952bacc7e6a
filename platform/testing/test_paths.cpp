#include "platform/testing/test_paths.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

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

}  // namespace test_paths
