// Every module of the run loaded and registered in one registry file of the test; unregistered
// and freed after it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/modulecore/testing/loaded_module.h"
#include "common/modulecore/testing/registered_classes.h"
#include "common/modulecore/testing/test_registry.h"

namespace conformance {

class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The module's file name, for messages.
    static std::string NameOf(const moduletest::LoadedModule& module);
    // The entry, of those now in the registry, whose code object the module serves.
    static std::optional<moduletest::DiscoveryEntry> EntryOf(const moduletest::LoadedModule& module);

    std::unique_ptr<moduletest::TestRegistry> registry_;
    std::vector<std::unique_ptr<moduletest::LoadedModule>> modules_;
};

}  // namespace conformance
