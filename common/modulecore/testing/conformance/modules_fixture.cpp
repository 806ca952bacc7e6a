#include "common/modulecore/testing/conformance/modules_fixture.h"

#include "common/modulecore/testing/conformance/modules_under_test.h"

namespace conformance {

void ModulesTest::SetUp()
{
    registry_ = std::make_unique<moduletest::TestRegistry>(
        "conformance", ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_FALSE(ModulesUnderTest().empty());
    for (const std::string& path : ModulesUnderTest()) {
        auto module = std::make_unique<moduletest::LoadedModule>();
        ASSERT_TRUE(module->Load(path)) << path << ": " << platform::LastLoadError();
        ASSERT_TRUE(module->Exports().Complete()) << path << ": an entry point is missing";
        ASSERT_EQ(module->Exports().registerServer(), S_OK) << path;
        modules_.push_back(std::move(module));
    }
}

void ModulesTest::TearDown()
{
    for (const auto& module : modules_) {
        if (module->Handle()) {
            EXPECT_EQ(module->Exports().unregisterServer(), S_OK) << NameOf(*module);
        }
    }
    modules_.clear();
    registry_.reset();
}

std::string ModulesTest::NameOf(const moduletest::LoadedModule& module)
{
    return std::filesystem::path(module.Path()).filename().string();
}

std::optional<moduletest::DiscoveryEntry> ModulesTest::EntryOf(const moduletest::LoadedModule& module)
{
    const std::string path = moduletest::RealPathOf(module.Path());
    for (const moduletest::DiscoveryEntry& entry : moduletest::DiscoveryEntries()) {
        CLSID clsid{};
        if (platform::ParseGuid(entry.guid, clsid) && moduletest::ServerOf(clsid) == path) return entry;
    }
    return std::nullopt;
}

}  // namespace conformance
