// codecheck register, list and info with steelru, alone and beside steeljp, as a person runs them.
#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;

// The file name is appended with no separator, so BinDir() has to end in one.
const std::string kSteeljp = test_paths::BinDir() + "steeljp.dll";

// The closing newline is part of the match, so extra text after the GUID would fail it.
constexpr const char* kListLine =
    "SNiP-II-23-81 - Kelvast 2002 | SNiP II-23-81 | 0 | {ED255D50-C06F-467E-9940-1DABE64BF608}\n";

TEST_F(CodecheckCli, SteelruRegistersListsDescribesItselfAndUnregisters)
{
    // Each factor multiplies an SI value: 1 m² gives 10000 cm2 and 1 N gives 0.001 kN. The flag
    // fragment stops at the bracket, leaving the wording inside it unchecked.
    ExpectRegisteredListedAndGone(kListLine, "SNiP II-23-81",
                                  {"code: SNiP II-23-81\ngroup: SNiP-II-23-81 - Kelvast 2002 (id 0)\n",
                                   "module kind: 1 (framework A)\n",
                                   "code object: {ED255D50-C06F-467E-9940-1DABE64BF608}\n", "special flag: 1 (",
                                   "  section dimension: cm (10000 per m: the area factor of the module's unit table, which the host "
                                   "reads for this code; a section dimension in cm is 100 per m)\n", "  area: cm2 (10000 per m²)\n",
                                   "  force: kN (0.001 per N)\n", "  moment: kN*m (0.001 per N·m)\n",
                                   "  stress: MPa (1e-06 per Pa)\n"});
}

// Each code answers for itself: steeljp's flag stays 0 beside steelru's 1.
TEST_F(CodecheckCli, SteelruBesideSteeljp)
{
    // One call registers both modules, and the later steps need both, so a failure here ends the
    // test.
    CliRun reg = Codecheck("register '" + Module() + "' '" + kSteeljp + "'");
    ASSERT_EQ(reg.exitCode, 0) << reg.err;
    CliRun list = Codecheck("list");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    // A substring search, because the list also holds steeljp's entry; the order of the two does
    // not matter.
    EXPECT_NE(list.out.find(kListLine), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("AIJ-ASD 05 - Kelvast 2006"), std::string::npos) << list.out;
    // The " (" after the digit keeps a value such as 10 from passing as 1.
    const struct {
        const char* code;
        const char* flag;
    } cases[] = {{"SNiP II-23-81", "special flag: 1 ("}, {"AIJ-ASD 05", "special flag: 0 ("}};
    for (const auto& c : cases) {
        // The code names contain spaces, so the quotes keep each one a single argument.
        CliRun info = Codecheck(std::string("info '") + c.code + "'");
        ASSERT_EQ(info.exitCode, 0) << info.err;
        EXPECT_NE(info.out.find(std::string("code: ") + c.code + "\n"), std::string::npos) << info.out;
        EXPECT_NE(info.out.find(c.flag), std::string::npos) << info.out;
    }
}

}  // namespace
