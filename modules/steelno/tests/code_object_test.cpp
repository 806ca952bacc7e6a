// The host's first steps with the module: discovery through the registry, the code object and
// the host client, as every framework-A code object answers them, with steelno's special flag 0.
#include "common/modulecore/testing/code_object_contract.h"

namespace steelno_test {
namespace {

struct SteelnoCode {
    static constexpr const char* kName = "steelno";
    static constexpr const char* kEntry = "SOFTWARE\\Kelvast\\COM Services\\NS34:2001 - Kelvast 2002";
    static constexpr LONG kModuleKind = 1;
    static constexpr LONG kSpecialFlag = 0;
};

}  // namespace
}  // namespace steelno_test

namespace moduletest {
INSTANTIATE_TYPED_TEST_SUITE_P(Steelno, CodeObjectContract, steelno_test::SteelnoCode);
}  // namespace moduletest
