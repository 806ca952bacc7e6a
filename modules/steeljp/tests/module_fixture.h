// The steeljp module loaded through its real file and exports, over a fresh registry file.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"
#include "platform/registry/registry.h"

namespace steeljp_test {

namespace fs = std::filesystem;

inline std::string ModulePath() { return std::string(CODECHECK_BIN_DIR) + "steeljp.dll"; }

class ModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        module_ = LoadLibrary(ModulePath().c_str());
        ASSERT_NE(module_, nullptr) << platform::LastLoadError();
        getClassObject_ = platform::GetProc<DllGetClassObjectFn>(module_, "DllGetClassObject");
        canUnloadNow_ = platform::GetProc<DllCanUnloadNowFn>(module_, "DllCanUnloadNow");
        registerServer_ = platform::GetProc<DllRegisterServerFn>(module_, "DllRegisterServer");
        unregisterServer_ = platform::GetProc<DllUnregisterServerFn>(module_, "DllUnregisterServer");
    }

    void SetUp() override
    {
        ASSERT_TRUE(getClassObject_ && canUnloadNow_ && registerServer_ && unregisterServer_);
        dir_ = fs::temp_directory_path() / ("steeljp_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        registry_ = dir_ / "registry.txt";
        platform::registry::SetFilePath(registry_.string());
    }

    void TearDown() override
    {
        platform::registry::SetReadOnly(HKEY_LOCAL_MACHINE, false);
        platform::registry::SetFilePath("");
        fs::remove_all(dir_);
    }

    static inline HMODULE module_ = nullptr;
    static inline DllGetClassObjectFn getClassObject_ = nullptr;
    static inline DllCanUnloadNowFn canUnloadNow_ = nullptr;
    static inline DllRegisterServerFn registerServer_ = nullptr;
    static inline DllUnregisterServerFn unregisterServer_ = nullptr;
    fs::path dir_;
    fs::path registry_;
};

}  // namespace steeljp_test
