// A test of one built module through its real file and exports, over a fresh registry file of
// each test. Module names it: Module::kName ("steeljp"), whose file "<name>.dll" lies in the
// build's folder of modules.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/modulecore/testing/loaded_module.h"
#include "common/modulecore/testing/test_registry.h"
#include "platform/registry/registry.h"
#include "platform/testing/test_paths.h"

namespace moduletest {

// The library is loaded once per suite and its four exports are kept in statics, so the tests of
// one Module share one loaded image and its global state, while SetUp gives each test a registry
// file of its own. Each Module instantiates the template anew and so has its own statics.
template <class Module>
class ModuleFileTest : public ::testing::Test {
public:
    static std::string ModulePath() { return test_paths::BinDir() + Module::kName + ".dll"; }

protected:
    static void SetUpTestSuite()
    {
        module_ = LoadLibrary(ModulePath().c_str());
        ASSERT_NE(module_, nullptr) << platform::LastLoadError();
        const ModuleExports exports = ModuleExports::Of(module_);
        getClassObject_ = exports.getClassObject;
        canUnloadNow_ = exports.canUnloadNow;
        registerServer_ = exports.registerServer;
        unregisterServer_ = exports.unregisterServer;
    }

    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test calls a null export.
        // TearDown still runs then, and resetting the empty pointer does nothing.
        ASSERT_TRUE(Exports().Complete());
        // The running test's name goes into the folder name, which keeps the folders of a module's
        // tests apart.
        registryFile_ = std::make_unique<TestRegistry>(Module::kName,
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        dir_ = registryFile_->Dir();
        registry_ = registryFile_->File();
    }

    // Destroyed here rather than with the fixture, so the process's registry is already back when
    // TearDown ends.
    void TearDown() override { registryFile_.reset(); }

    static ModuleExports Exports() { return {getClassObject_, canUnloadNow_, registerServer_, unregisterServer_}; }

    static inline HMODULE module_ = nullptr;
    static inline DllGetClassObjectFn getClassObject_ = nullptr;
    static inline DllCanUnloadNowFn canUnloadNow_ = nullptr;
    static inline DllRegisterServerFn registerServer_ = nullptr;
    static inline DllUnregisterServerFn unregisterServer_ = nullptr;
    std::unique_ptr<TestRegistry> registryFile_;
    std::filesystem::path dir_;
    std::filesystem::path registry_;
};

}  // namespace moduletest
