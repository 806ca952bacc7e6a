// woodfi through the contracts of every module and of every Eurocode 5 build, and beside woodeu.
#include "modules/woodeu/tests/eu5_beside_contract.h"
#include "modules/woodeu/tests/eu5_build_contract.h"

EU5_BUILD_CONTRACTS(Woodfi, eu5_test::Woodfi)

namespace moduletest {
using WoodfiBesideWoodeu = eu5_test::Beside<eu5_test::Woodfi, eu5_test::Woodeu>;
INSTANTIATE_TYPED_TEST_SUITE_P(Woodfi, Eu5BesideContract, WoodfiBesideWoodeu);
}  // namespace moduletest
