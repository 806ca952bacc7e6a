// A registry file of one test in a folder of its own, the process's registry while the object
// lives; the folder and the file go with it.
#pragma once

#include <filesystem>
#include <string>

namespace moduletest {

class TestRegistry {
public:
    // The folder "<temp>/<prefix>_<pid>_<name>", emptied first.
    TestRegistry(const std::string& prefix, const std::string& name);
    TestRegistry(const TestRegistry&) = delete;
    TestRegistry& operator=(const TestRegistry&) = delete;
    ~TestRegistry();  // write access back, the default registry file back, the folder removed

    const std::filesystem::path& Dir() const { return dir_; }
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path file_;
};

}  // namespace moduletest
