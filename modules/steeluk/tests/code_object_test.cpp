// The host's first steps with the module: discovery through the registry, the code object and
// the host client, as every framework-A code object answers them, with steeluk's module kind 1
// and special flag 0.
#include "common/modulecore/testing/code_object_contract.h"

namespace steeluk_test {
namespace {

struct SteelukCode {
    static constexpr const char* kName = "steeluk";
    static constexpr const char* kEntry = "SOFTWARE\\Kelvast\\COM Services\\BS59_2000 - Kelvast 2002";
    static constexpr LONG kModuleKind = 1;
    static constexpr LONG kSpecialFlag = 0;
};

}  // namespace
}  // namespace steeluk_test

namespace moduletest {
INSTANTIATE_TYPED_TEST_SUITE_P(Steeluk, CodeObjectContract, steeluk_test::SteelukCode);
}  // namespace moduletest
