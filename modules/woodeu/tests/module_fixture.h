// The woodeu module loaded through its real file and exports, over a fresh registry file.
#pragma once

#include <filesystem>
#include <string>

#include "common/modulecore/testing/module_file_test.h"

namespace woodeu_test {

namespace fs = std::filesystem;

struct WoodeuFile {
    static constexpr const char* kName = "woodeu";
};

using ModuleTest = moduletest::ModuleFileTest<WoodeuFile>;

inline std::string ModulePath() { return ModuleTest::ModulePath(); }

}  // namespace woodeu_test
