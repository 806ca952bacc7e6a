// The host's first steps with the module: discovery through the registry, the code object and
// the host client, as every module's code object answers them (framework A: module kind 1).
#include "common/modulecore/testing/code_object_contract.h"

namespace steeljp_test {
namespace {

struct SteeljpCode {
    static constexpr const char* kName = "steeljp";
    static constexpr const char* kEntry = "SOFTWARE\\Kelvast\\COM Services\\AIJ-ASD 05 - Kelvast 2006";
    static constexpr LONG kModuleKind = 1;
};

}  // namespace
}  // namespace steeljp_test

namespace moduletest {
INSTANTIATE_TYPED_TEST_SUITE_P(Steeljp, CodeObjectContract, steeljp_test::SteeljpCode);
}  // namespace moduletest
