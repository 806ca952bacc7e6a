// steeljp as codecheck registers, lists and describes it.
#include "host/testing/cli_fixture.h"

namespace {

using codecheck_test::CodecheckCli;

constexpr const char* kListLine =
    "AIJ-ASD 05 - Kelvast 2006 | AIJ-ASD 05 | 0 | {C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}\n";

TEST_F(CodecheckCli, RegisterListInfoUnregister)
{
    // The unit table as the module states it: kind 1 is "cm" with the factor of kind 2.
    ExpectRegisteredListedAndGone(kListLine, "AIJ-ASD 05",
                                  {"module kind: 1 (framework A)\n", "special flag: 0 (",
                                   "  section dimension: cm (10000 per m: the area factor of the module's unit table, which the host "
                                   "reads for this code; a section dimension in cm is 100 per m)\n", "  deflection: cm (100 per m)\n",
                                   "  stress: MPa (1e-06 per Pa)\n"});
}

}  // namespace
