// The parameters echo of a beam of member type 4, whose default lateral-buckling state the key
// reads back as "not checked" while the check makes it: the echo says both.
#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::RegisteredModuleCli;
using Json = nlohmann::ordered_json;

class MemberTypeEcho : public RegisteredModuleCli {
protected:

    // The 10 m beam of the examples as member type 4, with LaterBuck as given (none: left to
    // the member type).
    std::string Beam(const Json* laterBuck) const
    {
        return ChangedMember<Json>(test_paths::FromBin(EXAMPLES_DIR) + "aij_beam_lateral_buckling_h400.json",
                                   [laterBuck](Json& m) {
                                       m["definition"]["memberType"] = 4;
                                       Json& parameters = m["definition"]["parameters"];
                                       if (laterBuck) parameters["LaterBuck"] = *laterBuck;
                                       else parameters.erase("LaterBuck");
                                   });
    }
};

struct EchoCase {
    const char* name;
    bool given;
    int laterBuck;
    const char* echo;
    int exitCode;
    bool lateralLine;  // the lateral-buckling line c,Sig,by/f,by = 1.6595 > 1 (README's working)
};

const EchoCase kEchoCases[] = {
    {"left to the member type", false, 0, "LaterBuck 3 (member type 4: lateral buckling checked), ", 1, true},
    {"not checked, given", true, 3, "LaterBuck 3, ", 0, false},
    {"checked, given", true, 0, "LaterBuck 0, ", 1, true},
};

TEST_F(MemberTypeEcho, TheEchoShowsTheLateralBucklingStateTheCheckUsed)
{
    for (const EchoCase& c : kEchoCases) {
        SCOPED_TRACE(c.name);
        const Json value = c.laterBuck;
        const CliRun run = Codecheck("check '" + Beam(c.given ? &value : nullptr) + "'");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err << run.out;
        EXPECT_NE(run.out.find(std::string("SuppCondZ 0, ") + c.echo + "LoadY 1"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("  c,Sig,by/f,by = 1.6595 > 1   [6.1]\n") != std::string::npos, c.lateralLine)
            << run.out;
    }
}

}  // namespace
