// The module files named on the command line of the conformance run.
#pragma once

#include <string>
#include <vector>

namespace conformance {

const std::vector<std::string>& ModulesUnderTest();
void SetModulesUnderTest(std::vector<std::string> paths);

}  // namespace conformance
