// codecheck copied into a folder of its own with its test process and woodpol's language library,
// where a test puts beside it the libraries codecheck finds there; run on the test's registry,
// woodpol registered from the bin folder.
#pragma once

#include <filesystem>
#include <string>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace codecheck_test {

class AloneCodecheckCli : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"woodpol.dll"});
        alone_ = fs::canonical(dir_) / "alone";
        fs::create_directories(alone_);
        for (const char* file : {"codecheck", "codecheck_load_probe", "timbra_001.dll"})
            fs::copy_file(test_paths::BinDir() + file, alone_ / file);
    }

    // The codecheck of the folder of its own, run in folder on the test's registry.
    CliRun AloneIn(const fs::path& folder, const std::string& args)
    {
        return Run("cd '" + folder.string() + "' && '" + (alone_ / "codecheck").string() + "' --registry '" +
                   registry_.string() + "' " + args + " >'" + Out().string() + "' 2>'" + Err().string() + "'");
    }

    fs::path alone_;
};

}  // namespace codecheck_test
