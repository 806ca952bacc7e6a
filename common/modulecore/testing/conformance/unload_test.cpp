// A module whose DllCanUnloadNow answers S_OK is freed with its last FreeLibrary: the loader
// unmaps it, its module-global objects are destroyed (the host client it held is released),
// and loaded again it attaches again. The other modules of the process are not disturbed.
#include "common/modulecore/testing/conformance/code_object.h"
#include "common/modulecore/testing/conformance/modules_fixture.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"

namespace conformance {
namespace {

class Unload : public ModulesTest {
protected:
    // The module's code object takes the site and is released again; the module keeps the site.
    void HandOver(const moduletest::LoadedModule& module, HostClientSite* site)
    {
        const auto entry = EntryOf(module);
        ASSERT_TRUE(entry);
        platform::ComPtr<IQDsnClient> code = CreateCodeObject(module.Exports(), *entry);
        ASSERT_TRUE(code);
        ASSERT_EQ(code->SetHost(site), S_OK);
        EXPECT_EQ(module.Exports().canUnloadNow(), S_FALSE) << "a live code object keeps the module";
    }

    void ExpectOthersStillServe(const moduletest::LoadedModule& freed)
    {
        for (const auto& other : modules_) {
            if (other.get() == &freed) continue;
            EXPECT_TRUE(moduletest::IsMapped(other->Path())) << NameOf(*other);
            const auto entry = EntryOf(*other);
            ASSERT_TRUE(entry) << NameOf(*other);
            EXPECT_TRUE(CreateCodeObject(other->Exports(), *entry)) << NameOf(*other);
        }
    }
};

TEST_F(Unload, AFreedModuleRunsItsDestructorsAndAttachesWhenLoadedAgain)
{
    for (const auto& module : modules_) {
        SCOPED_TRACE(NameOf(*module));
        const std::string path = module->Path();
        auto site = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site);
        ASSERT_NO_FATAL_FAILURE(HandOver(*module, site.Get()));
        ASSERT_EQ(ReferencesOn(site.Get()), 2u);
        ASSERT_EQ(module->Exports().canUnloadNow(), S_OK);

        module->Free();
        EXPECT_FALSE(moduletest::IsMapped(path)) << "still mapped after its last FreeLibrary";
        EXPECT_EQ(ReferencesOn(site.Get()), 1u) << "its module-global objects were not destroyed";
        ExpectOthersStillServe(*module);

        ASSERT_TRUE(module->Load(path)) << platform::LastLoadError();
        ASSERT_TRUE(module->Exports().Complete());
        ASSERT_NO_FATAL_FAILURE(HandOver(*module, site.Get()));
        EXPECT_EQ(ReferencesOn(site.Get()), 2u) << "loaded again, the module holds the new client";
        EXPECT_EQ(module->Exports().canUnloadNow(), S_OK);
    }
}

}  // namespace
}  // namespace conformance
