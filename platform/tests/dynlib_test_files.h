// Files that the loading tests write: a private folder removed afterwards.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/dynlib/dynlib.h"
#include "platform/resources/resources.h"

namespace platform::dynlib::testing {

// String 1 of a loaded library, empty when it has none.
inline std::string String1(HMODULE module)
{
    char buffer[64];
    return LoadString(module, 1, buffer, sizeof buffer) > 0 ? buffer : "";
}

// The file a loaded library came from, empty when the handle names none.
inline std::string FileName(HMODULE module)
{
    char buffer[4096];
    return GetModuleFileName(module, buffer, sizeof buffer) > 0 ? buffer : "";
}

class TempDir {
public:
    TempDir()
    {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("platform_dynlib_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
        path_ = std::filesystem::canonical(path_);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes the file and answers its full path.
    std::string Write(std::string_view name, std::string_view contents) const
    {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << contents;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

// Runs the test in another current directory and goes back afterwards.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& path) : saved_(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~CurrentDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(saved_, ignored);
    }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path saved_;
};

}  // namespace platform::dynlib::testing
