// codecheck with steeluk registered in the test's own registry file: the module's example members
// and members a test writes, checked in JSON.
#pragma once

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace steeluk_cli {

using UkJson = nlohmann::json;

class SteelukCli : public codecheck_test::RegisteredModuleCli {
protected:
    static std::string Example(const std::string& member)
    {
        return test_paths::FromBin(EXAMPLES_DIR) + member + ".json";
    }

    // The member written into the test's folder as name; its path.
    std::string Written(const UkJson& member, const std::string& name = "member.json") const
    {
        const codecheck_test::fs::path path = dir_ / name;
        std::ofstream(path) << member.dump(2);
        return path.string();
    }

    // codecheck's JSON of the file, checked with the exit code given; none for an error.
    UkJson Checked(const std::string& file, int exitCode, const std::string& options = "")
    {
        codecheck_test::CliRun run = Codecheck("check --format json " + options + " '" + file + "'");
        EXPECT_EQ(run.exitCode, exitCode) << file << ": " << run.err;
        if (run.exitCode == 2) return {};
        return UkJson::parse(run.out);
    }
};

}  // namespace steeluk_cli
