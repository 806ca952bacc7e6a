// The host's first steps with the module: discovery through the registry, the code object and
// the host client, as every framework-A code object answers them, with steelru's special flag 1.
#include "common/modulecore/testing/code_object_contract.h"

namespace steelru_test {
namespace {

struct SteelruCode {
    static constexpr const char* kName = "steelru";
    static constexpr const char* kEntry = "SOFTWARE\\Kelvast\\COM Services\\SNiP-II-23-81 - Kelvast 2002";
    static constexpr LONG kModuleKind = 1;
    static constexpr LONG kSpecialFlag = 1;
};

}  // namespace
}  // namespace steelru_test

namespace moduletest {
INSTANTIATE_TYPED_TEST_SUITE_P(Steelru, CodeObjectContract, steelru_test::SteelruCode);
}  // namespace moduletest
