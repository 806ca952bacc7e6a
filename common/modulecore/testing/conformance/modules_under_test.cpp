#include "common/modulecore/testing/conformance/modules_under_test.h"

namespace conformance {
namespace {

std::vector<std::string>& Paths()
{
    static std::vector<std::string> paths;
    return paths;
}

}  // namespace

const std::vector<std::string>& ModulesUnderTest() { return Paths(); }

void SetModulesUnderTest(std::vector<std::string> paths) { Paths() = std::move(paths); }

}  // namespace conformance
