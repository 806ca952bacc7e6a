// The steelru module loaded through its real file and exports, over a fresh registry file.
#pragma once

#include "common/modulecore/testing/module_file_test.h"

namespace steelru_test {

struct SteelruFile {
    static constexpr const char* kName = "steelru";
};

using ModuleTest = moduletest::ModuleFileTest<SteelruFile>;

}  // namespace steelru_test
