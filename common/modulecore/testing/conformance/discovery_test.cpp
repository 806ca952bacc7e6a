// Discovery as the host runs it: each module leaves one "COM Services" entry whose "GUID" names
// a class the module serves, and that class is the code object that takes the host client.
#include "common/modulecore/testing/class_contract.h"
#include "common/modulecore/testing/conformance/code_object.h"
#include "common/modulecore/testing/conformance/modules_fixture.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"

namespace conformance {
namespace {

using Discovery = ModulesTest;

TEST_F(Discovery, EachModuleLeavesOneEntryThatNamesItsCodeObject)
{
    EXPECT_EQ(moduletest::DiscoveryEntries().size(), modules_.size());
    for (const auto& module : modules_) {
        SCOPED_TRACE(NameOf(*module));
        const auto entry = EntryOf(*module);
        ASSERT_TRUE(entry) << "no entry names a class of the module";
        EXPECT_EQ(entry->valueNames, (std::vector<std::string>{"Code Name", "Group ID", "GUID", "GUID Type"}));
        EXPECT_FALSE(entry->codeName.empty());
        EXPECT_EQ(entry->guidType, 1u);
    }
}

TEST_F(Discovery, TheCodeObjectTakesTheHostClient)
{
    for (const auto& module : modules_) {
        SCOPED_TRACE(NameOf(*module));
        const auto entry = EntryOf(*module);
        ASSERT_TRUE(entry);
        platform::ComPtr<IQDsnClient> code = CreateCodeObject(module->Exports(), *entry);
        ASSERT_TRUE(code);
        auto site = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site);
        EXPECT_EQ(code->SetHost(nullptr), E_POINTER);
        EXPECT_EQ(code->SetHost(site.Get()), S_OK);
        EXPECT_EQ(ReferencesOn(site.Get()), 2u) << "the module keeps one reference on its host client";
        LONG kind = -1;
        EXPECT_EQ(code->GetModuleKind(&kind), S_OK);
        EXPECT_EQ(code->GetModuleKind(nullptr), E_POINTER);
    }
}

}  // namespace
}  // namespace conformance
