// A registry that names a module whose file was cut short after it was registered: the loader
// would die of a bus error mapping it, so it is refused in words, and a member of another module
// is checked as if it were not there.
#include <filesystem>
#include <fstream>
#include <string>

#include "host/codecheck/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace broken_module_test {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
namespace fs = std::filesystem;

const std::string kExamples = test_paths::FromBin(EXAMPLES_DIR);
const std::string kBin = test_paths::BinDir();

TEST_F(CodecheckCli, AModuleCutShortAfterRegistrationBreaksOnlyItsOwnMembers)
{
    const fs::path copy = dir_ / "steelru.dll";
    fs::copy_file(kBin + "steelru.dll", copy);
    fs::copy_file(kBin + "steelru.tlb", dir_ / "steelru.tlb");
    ASSERT_EQ(Codecheck("register '" + copy.string() + "' '" + Module() + "'").exitCode, 0);
    fs::resize_file(copy, 4096);

    // The tension member of examples/steeljp/README.md: Sig,t/f,t = 0.900730.
    CliRun sound = Codecheck("check '" + kExamples + "steeljp/aij_tension_net_area_h400.json'");
    EXPECT_EQ(sound.exitCode, 0) << sound.err;
    EXPECT_EQ(sound.err, "");
    EXPECT_NE(sound.out.find("ratio 0.9007, passed; check Sig,t/f,t [5.5]\nverdict: passed\n"), std::string::npos)
        << sound.out;

    CliRun broken = Codecheck("check '" + kExamples + "steelru/rolled_beam_bending_shear.json'");
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find("codecheck: creating the code object of 'SNiP II-23-81' failed: its module cannot be "
                              "loaded (CO_E_DLLNOTFOUND): " + fs::canonical(copy).string() +
                              ": the file ends at byte 4096, but its segment "),
              std::string::npos)
        << broken.err;
    EXPECT_EQ(broken.out, "");
}

}  // namespace broken_module_test
