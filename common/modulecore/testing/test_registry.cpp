/*
 * Switches the whole process to a registry file in an emptied folder and undoes that on
 * destruction. The setting is process-wide, so two objects must not overlap.
 */
#include "common/modulecore/testing/test_registry.h"

#include "platform/registry/registry.h"
#include "platform/testing/test_paths.h"

namespace moduletest {

namespace fs = std::filesystem;

TestRegistry::TestRegistry(const std::string& prefix, const std::string& name)
    : dir_(test_paths::TestFolder(prefix, name)),
      file_(dir_ / "registry.txt")
{
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    platform::registry::SetFilePath(file_.string());
}

TestRegistry::~TestRegistry()
{
    // Tests may leave the machine key read-only, which would refuse later registrations.
    platform::registry::SetReadOnly(HKEY_LOCAL_MACHINE, false);
    platform::registry::SetFilePath("");
    std::error_code ignored;
    // The error_code form reports failure without throwing, as a destructor must not throw.
    fs::remove_all(dir_, ignored);
}

}  // namespace moduletest
