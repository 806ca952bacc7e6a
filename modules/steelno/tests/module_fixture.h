// The steelno module loaded through its real file and exports, over a fresh registry file.
#pragma once

#include "common/modulecore/testing/module_file_test.h"

namespace steelno_test {

struct SteelnoFile {
    static constexpr const char* kName = "steelno";
};

using ModuleTest = moduletest::ModuleFileTest<SteelnoFile>;

}  // namespace steelno_test
