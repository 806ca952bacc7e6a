// The steeljp module loaded through its real file and exports, over a fresh registry file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/modulecore/testing/loaded_module.h"
#include "common/modulecore/testing/test_registry.h"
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
        const moduletest::ModuleExports exports = moduletest::ModuleExports::Of(module_);
        getClassObject_ = exports.getClassObject;
        canUnloadNow_ = exports.canUnloadNow;
        registerServer_ = exports.registerServer;
        unregisterServer_ = exports.unregisterServer;
    }

    void SetUp() override
    {
        ASSERT_TRUE(Exports().Complete());
        registryFile_ = std::make_unique<moduletest::TestRegistry>(
            "steeljp", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        dir_ = registryFile_->Dir();
        registry_ = registryFile_->File();
    }

    void TearDown() override { registryFile_.reset(); }

    static moduletest::ModuleExports Exports()
    {
        return {getClassObject_, canUnloadNow_, registerServer_, unregisterServer_};
    }

    static inline HMODULE module_ = nullptr;
    static inline DllGetClassObjectFn getClassObject_ = nullptr;
    static inline DllCanUnloadNowFn canUnloadNow_ = nullptr;
    static inline DllRegisterServerFn registerServer_ = nullptr;
    static inline DllUnregisterServerFn unregisterServer_ = nullptr;
    std::unique_ptr<moduletest::TestRegistry> registryFile_;
    fs::path dir_;
    fs::path registry_;
};

}  // namespace steeljp_test
