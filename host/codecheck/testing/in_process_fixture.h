// Runs codecheck in the test's process (RunCodecheck) on a fresh folder of each test, which holds
// its registry file; the modules' language libraries are looked for in languageDirectory_.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/cli/command_dispatch.h"
#include "platform/testing/test_paths.h"

namespace codecheck_test {

class InProcessCodecheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = test_paths::TestFolder("codecheck_in_process", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The exit code; the printout in out_, the errors in err_.
    int Run(std::vector<std::string> args)
    {
        out_.str("");
        err_.str("");
        const codecheck::HostSetting setting{languageDirectory_, (dir_ / "registry.txt").string()};
        return codecheck::RunCodecheck(args, setting, out_, err_);
    }

    std::filesystem::path dir_;
    std::string languageDirectory_;  // ending with '/'
    std::ostringstream out_;
    std::ostringstream err_;
};

}  // namespace codecheck_test
