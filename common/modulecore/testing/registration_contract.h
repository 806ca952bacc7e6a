// The registration of a module through its own exports, on a fresh registry file each test: the
// same contract for every module, over the facts its tests state. A module's tests instantiate it
// once with a type that names the module file and its facts:
//     struct SteeljpRegistration {
//         static constexpr const char* kName = "steeljp";
//         static constexpr const moduletest::RegistrationFacts& kFacts = ...;
//     };
//     namespace moduletest {
//     INSTANTIATE_TYPED_TEST_SUITE_P(Steeljp, RegistrationContract, SteeljpRegistration);
//     }
#pragma once

#include <string>
#include <vector>

#include "common/modulecore/testing/module_file_test.h"
#include "common/modulecore/testing/registration_facts.h"
#include "common/modulecore/testing/registry_reader.h"

namespace moduletest {

template <class Module>
class RegistrationContract : public ModuleFileTest<Module> {
protected:
    static constexpr const RegistrationFacts& kFacts = Module::kFacts;

    void ExpectTypeLibAfterUnregistration()
    {
        if (kFacts.keepsTypeLib)
            EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, kFacts.typeLibKey, nullptr), kFacts.typeLibName);
        else
            EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, kFacts.typeLibKey));
    }
};

TYPED_TEST_SUITE_P(RegistrationContract);

TYPED_TEST_P(RegistrationContract, DiscoveryKeyHoldsExactlyItsFourValues)
{
    ASSERT_EQ(this->registerServer_(), S_OK);
    ExpectDiscoveryEntry(this->kFacts);
}

TYPED_TEST_P(RegistrationContract, EveryClassOfTheTableGetsItsKeys)
{
    ASSERT_EQ(this->registerServer_(), S_OK);
    ExpectClassKeys(this->kFacts, RealPathOf(this->ModulePath()));
}

TYPED_TEST_P(RegistrationContract, RegisteringTwiceChangesNothing)
{
    ASSERT_EQ(this->registerServer_(), S_OK);
    const std::string first = FileText(this->registry_);
    ASSERT_EQ(this->registerServer_(), S_OK);
    EXPECT_EQ(FileText(this->registry_), first);
}

TYPED_TEST_P(RegistrationContract, UnregisteringRemovesEverythingButTheServicesKey)
{
    ASSERT_EQ(this->registerServer_(), S_OK);
    ASSERT_EQ(this->unregisterServer_(), S_OK);
    ExpectClassesAndEntryGone(this->kFacts);
    this->ExpectTypeLibAfterUnregistration();
}

TYPED_TEST_P(RegistrationContract, UnregisteringWhatIsNotRegisteredSucceeds)
{
    EXPECT_EQ(this->unregisterServer_(), S_OK);
    ASSERT_EQ(this->registerServer_(), S_OK);
    ASSERT_EQ(this->unregisterServer_(), S_OK);
    EXPECT_EQ(this->unregisterServer_(), S_OK) << "the entry is gone already";
}

// Nothing could be registered: a failure, not S_FALSE, and no class key.
TYPED_TEST_P(RegistrationContract, ReadOnlyMachineKeyFailsAndWritesNoClassKey)
{
    platform::registry::SetReadOnly(HKEY_LOCAL_MACHINE, true);
    EXPECT_EQ(this->registerServer_(), HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED));
    ExpectNoClassKeys(this->kFacts);
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, this->kFacts.typeLibKey));
}

TYPED_TEST_P(RegistrationContract, UnregisteringWithoutWriteAccessIsAFailure)
{
    ASSERT_EQ(this->registerServer_(), S_OK);
    platform::registry::SetReadOnly(HKEY_LOCAL_MACHINE, true);
    EXPECT_TRUE(FAILED(this->unregisterServer_()));
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, this->kFacts.entry));
}

TYPED_TEST_P(RegistrationContract, MissingTypeLibraryLeavesClassesRegisteredAndReportsTheLoadError)
{
    // A copy of the module without its type library beside it.
    namespace fs = std::filesystem;
    const fs::path copy = this->dir_ / (std::string(TypeParam::kName) + ".dll");
    fs::copy_file(this->ModulePath(), copy);
    HMODULE module = LoadLibrary(copy.c_str());
    ASSERT_NE(module, nullptr) << platform::LastLoadError();
    auto registerCopy = platform::GetProc<DllRegisterServerFn>(module, "DllRegisterServer");
    ASSERT_NE(registerCopy, nullptr);
    EXPECT_EQ(registerCopy(), TYPE_E_CANTLOADLIBRARY);
    const std::string codeKey = std::string("CLSID\\") + this->kFacts.classes.front().clsid + "\\InprocServer32";
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, codeKey, nullptr), fs::canonical(copy).string());
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, this->kFacts.entry));
    FreeLibrary(module);
}

// A fresh registry keeps its keys in the order they were made: the classes in table order, each
// ProgID before its version-independent one, which a class whose two are one writes once.
TYPED_TEST_P(RegistrationContract, ClassesAreWrittenInTableOrder)
{
    ASSERT_EQ(this->registerServer_(), S_OK);
    std::vector<std::string> clsids;
    std::vector<std::string> progIds;
    for (const ClassKeys& c : this->kFacts.classes) {
        clsids.push_back(c.clsid);
        progIds.push_back(c.progId);
        if (std::string(c.viProgId) != c.progId) progIds.push_back(c.viProgId);
    }
    EXPECT_EQ(SubkeyNames(HKEY_CLASSES_ROOT, "CLSID"), clsids);
    std::vector<std::string> rootKeys = SubkeyNames(HKEY_CLASSES_ROOT, "");
    std::erase_if(rootKeys, [](const std::string& name) { return name == "CLSID" || name == "TypeLib"; });
    EXPECT_EQ(rootKeys, progIds);
}

REGISTER_TYPED_TEST_SUITE_P(RegistrationContract, DiscoveryKeyHoldsExactlyItsFourValues,
                            EveryClassOfTheTableGetsItsKeys, RegisteringTwiceChangesNothing,
                            UnregisteringRemovesEverythingButTheServicesKey, UnregisteringWhatIsNotRegisteredSucceeds,
                            ReadOnlyMachineKeyFailsAndWritesNoClassKey, UnregisteringWithoutWriteAccessIsAFailure,
                            MissingTypeLibraryLeavesClassesRegisteredAndReportsTheLoadError,
                            ClassesAreWrittenInTableOrder);

}  // namespace moduletest
