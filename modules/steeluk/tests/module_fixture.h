// The steeluk module loaded through its real file and exports, over a fresh registry file.
#pragma once

#include "common/modulecore/testing/module_file_test.h"

namespace steeluk_test {

struct SteelukFile {
    static constexpr const char* kName = "steeluk";
};

using ModuleTest = moduletest::ModuleFileTest<SteelukFile>;

}  // namespace steeluk_test
