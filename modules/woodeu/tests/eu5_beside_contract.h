// Two builds of the Eurocode 5 module registered side by side in one registry: each keeps its
// discovery entry, class keys and type library through the other's registration and removal,
// the ProgIDs they share lead to the one registered last, and the host still finds and makes
// each code object through the "GUID" of its own entry. A build's tests instantiate it with the
// pair, its own build first: eu5_test::Beside<eu5_test::Woodfi, eu5_test::Woodeu>.
#pragma once

#include "common/modulecore/testing/loaded_module.h"
#include "common/modulecore/testing/module_file_test.h"
#include "common/modulecore/testing/registration_facts.h"
#include "common/modulecore/testing/registry_reader.h"
#include "hostapi/iqdsn_client.h"
#include "platform/com/classfactory.h"
#include "modules/woodeu/tests/eu5_builds.h"
#include "platform/com/comptr.h"

namespace eu5_test {

template <class This, class Other>
struct Beside {
    using Own = This;
    using Neighbour = Other;
    static constexpr const char* kName = This::kName;
};

}  // namespace eu5_test

namespace moduletest {

template <class Pair>
class Eu5BesideContract : public ModuleFileTest<Pair> {
protected:
    using Own = typename Pair::Own;
    using Neighbour = typename Pair::Neighbour;

    void SetUp() override
    {
        ModuleFileTest<Pair>::SetUp();
        ASSERT_TRUE(neighbour_.Load(test_paths::BinDir() + Neighbour::kName + ".dll")) << platform::LastLoadError();
        ASSERT_TRUE(neighbour_.Exports().Complete());
    }

    HRESULT RegisterNeighbour() { return neighbour_.Exports().registerServer(); }
    HRESULT UnregisterNeighbour() { return neighbour_.Exports().unregisterServer(); }

    // The class a ProgID leads to.
    static std::optional<std::string> ProgIdClass(const char* progId)
    {
        return ReadString(HKEY_CLASSES_ROOT, std::string(progId) + "\\CLSID", nullptr);
    }
    static void ExpectProgIdsLeadTo(const RegistrationFacts& facts)
    {
        for (const ClassKeys& cls : facts.classes) {
            EXPECT_EQ(ProgIdClass(cls.progId), cls.clsid) << cls.progId;
            EXPECT_EQ(ProgIdClass(cls.viProgId), cls.clsid) << cls.viProgId;
        }
    }
    // The host's discovery: the code object of the entry's "GUID", made by the class server of
    // the module the registry names for it (the callers check that path). Not through the COM
    // runtime, which keeps every server it loads for the rest of the process: the neighbour this
    // test loads is gone again when it ends, and a later test of the process sees no module of
    // the neighbour's name.
    static void ExpectCodeObjectFound(const RegistrationFacts& facts, DllGetClassObjectFn server)
    {
        const auto guid = ReadString(HKEY_LOCAL_MACHINE, facts.entry, "GUID");
        ASSERT_TRUE(guid) << facts.entry;
        CLSID clsid{};
        ASSERT_TRUE(platform::ParseGuid(*guid, clsid));
        platform::ComPtr<IClassFactory> factory;
        ASSERT_EQ(server(clsid, IID_IClassFactory, factory.OutVoid()), S_OK) << facts.entry;
        platform::ComPtr<IQDsnClient> code;
        EXPECT_EQ(factory->CreateInstance(nullptr, IQDsnClient::iid, code.OutVoid()), S_OK);
        EXPECT_TRUE(code) << facts.entry;
    }
    void ExpectOwnCodeObjectFound() const { ExpectCodeObjectFound(Own::kFacts, this->Exports().getClassObject); }
    void ExpectNeighbourCodeObjectFound() const
    {
        ExpectCodeObjectFound(Neighbour::kFacts, neighbour_.Exports().getClassObject);
    }
    std::string ClassServer(const RegistrationFacts& facts) const
    {
        const std::string key = std::string("CLSID\\") + facts.classes.front().clsid + "\\InprocServer32";
        return ReadString(HKEY_CLASSES_ROOT, key, nullptr).value_or("");
    }

    LoadedModule neighbour_;
};

TYPED_TEST_SUITE_P(Eu5BesideContract);

TYPED_TEST_P(Eu5BesideContract, EachEntryStaysThroughTheOthersRegistration)
{
    ASSERT_EQ(this->RegisterNeighbour(), S_OK);
    ASSERT_EQ(this->registerServer_(), S_OK);
    ExpectDiscoveryEntry(TestFixture::Neighbour::kFacts);
    ExpectDiscoveryEntry(TestFixture::Own::kFacts);
    EXPECT_EQ(this->ClassServer(TestFixture::Neighbour::kFacts), RealPathOf(this->neighbour_.Path()));
    EXPECT_EQ(this->ClassServer(TestFixture::Own::kFacts), RealPathOf(this->ModulePath()));
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, TestFixture::Neighbour::kFacts.typeLibKey, nullptr),
              TestFixture::Neighbour::kFacts.typeLibName);
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, TestFixture::Own::kFacts.typeLibKey, nullptr),
              TestFixture::Own::kFacts.typeLibName);
    this->ExpectNeighbourCodeObjectFound();
    this->ExpectOwnCodeObjectFound();
}

// The ProgIDs they share follow the last registration, whichever build it was.
TYPED_TEST_P(Eu5BesideContract, TheSharedProgIdsFollowTheLastRegistration)
{
    ASSERT_EQ(this->RegisterNeighbour(), S_OK);
    this->ExpectProgIdsLeadTo(TestFixture::Neighbour::kFacts);
    ASSERT_EQ(this->registerServer_(), S_OK);
    this->ExpectProgIdsLeadTo(TestFixture::Own::kFacts);
    ASSERT_EQ(this->RegisterNeighbour(), S_OK);
    this->ExpectProgIdsLeadTo(TestFixture::Neighbour::kFacts);
}

// Removing the build the shared ProgIDs no longer lead to leaves them to the other; removing the
// one they lead to takes them.
TYPED_TEST_P(Eu5BesideContract, RemovingOneKeepsTheProgIdsOfTheOther)
{
    ASSERT_EQ(this->registerServer_(), S_OK);
    ASSERT_EQ(this->RegisterNeighbour(), S_OK);
    ASSERT_EQ(this->unregisterServer_(), S_OK);
    this->ExpectProgIdsLeadTo(TestFixture::Neighbour::kFacts);
    ASSERT_EQ(this->UnregisterNeighbour(), S_OK);
    for (const ClassKeys& cls : TestFixture::Own::kFacts.classes) {
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, cls.progId)) << cls.progId;
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, cls.viProgId)) << cls.viProgId;
    }
}

// Removing one build takes its entry and classes; the other's entry, class keys and discovery
// stay, in either order.
TYPED_TEST_P(Eu5BesideContract, RemovingOneLeavesTheOther)
{
    ASSERT_EQ(this->RegisterNeighbour(), S_OK);
    ASSERT_EQ(this->registerServer_(), S_OK);
    ASSERT_EQ(this->unregisterServer_(), S_OK);
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, TestFixture::Own::kFacts.entry));
    ExpectDiscoveryEntry(TestFixture::Neighbour::kFacts);
    EXPECT_EQ(this->ClassServer(TestFixture::Neighbour::kFacts), RealPathOf(this->neighbour_.Path()));
    this->ExpectNeighbourCodeObjectFound();

    ASSERT_EQ(this->registerServer_(), S_OK);
    ASSERT_EQ(this->UnregisterNeighbour(), S_OK);
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, TestFixture::Neighbour::kFacts.entry));
    ExpectDiscoveryEntry(TestFixture::Own::kFacts);
    EXPECT_EQ(this->ClassServer(TestFixture::Own::kFacts), RealPathOf(this->ModulePath()));
    this->ExpectOwnCodeObjectFound();
}

REGISTER_TYPED_TEST_SUITE_P(Eu5BesideContract, EachEntryStaysThroughTheOthersRegistration,
                            TheSharedProgIdsFollowTheLastRegistration, RemovingOneKeepsTheProgIdsOfTheOther,
                            RemovingOneLeavesTheOther);

}  // namespace moduletest
