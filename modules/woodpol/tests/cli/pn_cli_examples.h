// The woodpol example members as codecheck's tests of the module read them.
#pragma once

#include <string>

#include "platform/testing/test_paths.h"

namespace woodpol_cli {

// examples/woodpol/<member>.json.
inline std::string PnExample(const std::string& member)
{
    return test_paths::FromBin(EXAMPLES_DIR) + member + ".json";
}

}  // namespace woodpol_cli
