// A language directory of the test with the module's host client pointing at it; the client is
// let go after each test, so that every test starts without one.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "common/timberfw/timber_module.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "platform/testing/test_paths.h"

namespace timberfwtest {

namespace fs = std::filesystem;

inline constexpr const char* kLanguageScript = R"(RESOURCE-SCRIPT 1
STRINGTABLE
  21419 "The input does not fit the member."
  21500 "Deflection"
END
DIALOG 12063 0 0 440 340
  CAPTION "Ultimate limit states"
END
)";

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = test_paths::TestFolder("timberfw_language", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
        site_->SetLanguageDirectory(dir_.string());
    }
    void TearDown() override
    {
        timberfw::ThisModule().Host().Release();
        timberfw::ThisModule().Language().FreeLibrary();
        fs::remove_all(dir_);
    }

    void Write(const std::string& name, const std::string& text = kLanguageScript) { std::ofstream(dir_ / name) << text; }
    void BindHost() { ASSERT_EQ(timberfw::ThisModule().Host().Bind(site_.Get()), 1); }

    fs::path dir_;
    platform::ComPtr<host::ClientSite> site_;
};

}  // namespace timberfwtest
