// The steeljp module loaded through its real file and exports, over a fresh registry file.
#pragma once

#include <filesystem>
#include <string>

#include "common/modulecore/testing/module_file_test.h"

namespace steeljp_test {

namespace fs = std::filesystem;

struct SteeljpFile {
    static constexpr const char* kName = "steeljp";
};

using ModuleTest = moduletest::ModuleFileTest<SteeljpFile>;

inline std::string ModulePath() { return ModuleTest::ModulePath(); }

}  // namespace steeljp_test
