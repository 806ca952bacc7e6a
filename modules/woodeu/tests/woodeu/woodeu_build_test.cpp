// woodeu through the contracts of every module and of every Eurocode 5 build.
#include "modules/woodeu/tests/eu5_build_contract.h"

EU5_BUILD_CONTRACTS(Woodeu, eu5_test::Woodeu)
