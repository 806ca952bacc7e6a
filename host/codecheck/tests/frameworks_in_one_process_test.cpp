// steeljp (framework A), woodeu (framework B) and steelnl (framework C) loaded in one codecheck
// process at the same time, each member checked through its own path in turn: woodeu and
// steelnl both use the host's design library dsn.dll, steelnl also its code-framework library
// dsnc.dll, which codecheck links.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/testing/in_process_fixture.h"
#include "host/codemodules/loaded_library.h"
#include "platform/testing/test_paths.h"

namespace {

const std::string kBin = test_paths::BinDir();
const std::string kExamples = test_paths::FromBin(EXAMPLES_DIR) + "../";

class FrameworksInOneProcess : public codecheck_test::InProcessCodecheck {
protected:
    void SetUp() override
    {
        InProcessCodecheck::SetUp();
        languageDirectory_ = kBin;
        ASSERT_EQ(Run({"register", kBin + "steeljp.dll", kBin + "woodeu.dll"}), 0) << err_.str();
    }

    // Runs check on the member and finds line in its printout.
    void ExpectChecked(const std::string& member, int exitCode, const std::string& line)
    {
        EXPECT_EQ(Run({"check", kExamples + member}), exitCode) << member << err_.str();
        EXPECT_NE(out_.str().find(line), std::string::npos) << member << "\n" << out_.str();
    }
};

TEST_F(FrameworksInOneProcess, EachModuleChecksItsMemberWhileTheOthersAreLoaded)
{
    const codecheck::LoadedLibrary modules[] = {codecheck::LoadedLibrary(kBin + "steeljp.dll"),
                                                codecheck::LoadedLibrary(kBin + "woodeu.dll"),
                                                codecheck::LoadedLibrary(kBin + "steelnl.dll")};
    for (const codecheck::LoadedLibrary& module : modules) ASSERT_TRUE(module.Get());

    // sigma,t = 1000 kN over 0.85 A = 141.114 N/mm², f,t = 156.667 N/mm²: 0.900730.
    const std::string steeljp = "steeljp/aij_tension_net_area_h400.json";
    ExpectChecked(steeljp, 0, "point 1 at 0: passed, ratio 0.9007\n");
    // sigma,m = 9.0 kN·m / 6.66667e-4 m³ = 13.5 MPa over fm,y,d = 14.7692 MPa: 0.914063.
    ExpectChecked("woodeu/solid_beam_c24.json", 0, "point 2 at 0.5: passed, ratio 0.9141\n");
    // HEA 200, 6 m, 700 kN: flexural buckling about z, 700 kN / (1265.005 kN × 0.396318) = 1.396247.
    ExpectChecked("steelnl/hea200_column_s235.json", 1,
                  "point 1 at 0.5: failed, ratio 1.3962\n"
                  "  status 0; flags 0x00000000 (none); unsupported 0\n");
    ExpectChecked(steeljp, 0, "point 1 at 0: passed, ratio 0.9007\n");
}

}  // namespace
