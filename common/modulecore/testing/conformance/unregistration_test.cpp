// DllUnregisterServer of one module removes its discovery entry and its class keys and leaves
// every other module registered, ProgIDs shared with another build included; unregistering again
// is no failure.
#include "common/modulecore/testing/conformance/modules_fixture.h"
#include "common/modulecore/testing/registry_reader.h"
#include "hostapi/com_services.h"
#include "platform/com/guid.h"

namespace conformance {
namespace {

using Unregistration = ModulesTest;

TEST_F(Unregistration, RemovesTheModulesEntryAndClassesOnly)
{
    for (const auto& module : modules_) {
        SCOPED_TRACE(NameOf(*module));
        const std::vector<moduletest::RegisteredClass> classes = moduletest::ClassesServedBy(module->Path());
        ASSERT_FALSE(classes.empty()) << "unregistering a module before removed this one's classes";
        const auto entry = EntryOf(*module);
        ASSERT_TRUE(entry);
        const std::string entryKey = std::string(hostapi::kComServicesKey) + "\\" + entry->groupName;

        ASSERT_EQ(module->Exports().unregisterServer(), S_OK);
        EXPECT_TRUE(moduletest::ClassesServedBy(module->Path()).empty());
        EXPECT_FALSE(moduletest::KeyExists(HKEY_LOCAL_MACHINE, entryKey));
        EXPECT_TRUE(moduletest::KeyExists(HKEY_LOCAL_MACHINE, hostapi::kComServicesKey));
        // A ProgID that another build of the same code shares stays while it leads to that one.
        for (const moduletest::RegisteredClass& c : classes)
            EXPECT_NE(moduletest::ReadString(HKEY_CLASSES_ROOT, c.progId + "\\CLSID", nullptr).value_or(""),
                      platform::GuidToString(c.clsid))
                << c.progId;
        EXPECT_EQ(module->Exports().unregisterServer(), S_OK);
    }
}

}  // namespace
}  // namespace conformance
