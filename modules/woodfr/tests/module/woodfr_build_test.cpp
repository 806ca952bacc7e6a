// woodfr through the contracts of every module and of every Eurocode 5 build, and beside woodeu:
// its own ProgIDs, discovery entry and type library stay through woodeu's registration and removal.
#include "modules/woodeu/tests/eu5_beside_contract.h"
#include "modules/woodeu/tests/eu5_build_contract.h"

EU5_BUILD_CONTRACTS(Woodfr, eu5_test::Woodfr)

namespace moduletest {
using WoodfrBesideWoodeu = eu5_test::Beside<eu5_test::Woodfr, eu5_test::Woodeu>;
INSTANTIATE_TYPED_TEST_SUITE_P(Woodfr, Eu5BesideContract, WoodfrBesideWoodeu);
}  // namespace moduletest
