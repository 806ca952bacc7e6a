// woodfr's English language library as the build installs it, for a test to write where the host
// client points.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "platform/testing/test_paths.h"

namespace woodfrtest {

inline std::string FrLanguageLibrary()
{
    std::ifstream file(test_paths::BinDir() + "woodfr_001.dll");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace woodfrtest
