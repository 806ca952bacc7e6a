// Object creation: class objects registered in the process, and servers found in the registry.
#include <gtest/gtest.h>

#include "com_test_support.h"
#include "fixtures/com_server/com_server.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"
#include "platform/dynlib/dynlib.h"
#include "platform/testing/test_paths.h"

using comtest::CLSID_Test;
using comtest::CoTest;
using comtest::ITestBase;
using comtest::ITestDerived;
using platform::ComPtr;

namespace {

constexpr DWORD kServer = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER;
const std::string kServerPath = test_paths::FromBin(PLATFORM_FIXTURE_DIR) + "com_server.dll";

std::string ServerKey(REFCLSID clsid) { return "CLSID\\" + platform::GuidToString(clsid) + "\\InprocServer32"; }

class ComCreateTest : public ::testing::Test {
protected:
    void SetUp() override { CoTest::destroyed = 0; }

    comtest::TempRegistry registry;
};

TEST_F(ComCreateTest, RegisteredClassObjectCreatesUntilRevoked)
{
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(platform::CreateHostClassFactory<CoTest>(factory.Out()), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(CLSID_Test, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
    EXPECT_GE(cookie, 1u);
    EXPECT_EQ(factory->AddRef(), 3u);  // ours, the registration's and this one
    factory->Release();

    ComPtr<ITestDerived> object;
    ASSERT_EQ(CoCreateInstance(CLSID_Test, nullptr, kServer, ITestDerived::iid, object.OutVoid()), S_OK);
    LONG value = 0;
    EXPECT_EQ(object->Pong(&value), S_OK);
    EXPECT_EQ(value, 2);
    object.Reset();
    EXPECT_EQ(CoTest::destroyed, 1);

    ComPtr<IClassFactory> found;
    ASSERT_EQ(CoGetClassObject(CLSID_Test, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, found.OutVoid()), S_OK);
    EXPECT_EQ(found.Get(), factory.Get());
    found.Reset();

    EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
    EXPECT_EQ(factory->AddRef(), 2u);  // the registration let go
    factory->Release();
    EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG);
    void* none = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(CoCreateInstance(CLSID_Test, nullptr, kServer, ITestDerived::iid, &none), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(none, nullptr);
}

TEST_F(ComCreateTest, CookiesCountUpAndContextsServeBothServerKinds)
{
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(platform::CreateHostClassFactory<CoTest>(factory.Out()), S_OK);
    DWORD first = 0, second = 0;
    ASSERT_EQ(CoRegisterClassObject(CLSID_Test, factory.Get(), CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &first), S_OK);
    ASSERT_EQ(CoRegisterClassObject(CLSID_Test, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_SINGLEUSE, &second), S_OK);
    EXPECT_GT(second, first);

    // Every server runs in this process: a local server answers an in-process request.
    for (int i = 0; i < 2; ++i) {
        ComPtr<ITestBase> object;
        EXPECT_EQ(CoCreateInstance(CLSID_Test, nullptr, CLSCTX_INPROC_SERVER, ITestBase::iid, object.OutVoid()), S_OK);
    }
    void* none = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_Test, nullptr, CLSCTX_INPROC_HANDLER, ITestBase::iid, &none), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoRevokeClassObject(first), S_OK);
    EXPECT_EQ(CoRevokeClassObject(second), S_OK);
}

TEST_F(ComCreateTest, ArgumentsAreChecked)
{
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(platform::CreateHostClassFactory<CoTest>(factory.Out()), S_OK);
    EXPECT_EQ(CoRegisterClassObject(CLSID_Test, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, nullptr),
              E_POINTER);
    DWORD cookie = 99;
    EXPECT_EQ(CoRegisterClassObject(CLSID_Test, nullptr, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), E_INVALIDARG);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(CoRegisterClassObject(CLSID_Test, factory.Get(), 0, REGCLS_MULTIPLEUSE, &cookie), E_INVALIDARG);
    EXPECT_EQ(CoRevokeClassObject(0), E_INVALIDARG);
    EXPECT_EQ(CoCreateInstance(CLSID_Test, nullptr, kServer, ITestBase::iid, nullptr), E_POINTER);
    EXPECT_EQ(CoGetClassObject(CLSID_Test, kServer, nullptr, IID_IClassFactory, nullptr), E_POINTER);
    EXPECT_EQ(factory->AddRef(), 2u);  // no failed registration kept a reference
    factory->Release();
}

TEST_F(ComCreateTest, AggregationOnlyForIUnknown)
{
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(platform::CreateHostClassFactory<CoTest>(factory.Out()), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(CLSID_Test, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
    void* object = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(CoCreateInstance(CLSID_Test, factory.Get(), kServer, ITestBase::iid, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
}

TEST_F(ComCreateTest, ServerLibraryFromTheRegistry)
{
    comtest::SetDefault(HKEY_CLASSES_ROOT, ServerKey(CLSID_FixtureAdder), kServerPath);
    ComPtr<IFixtureAdder> adder;
    ASSERT_EQ(CoCreateInstance(CLSID_FixtureAdder, nullptr, kServer, IFixtureAdder::iid, adder.OutVoid()), S_OK);
    LONG sum = 0;
    EXPECT_EQ(adder->Add(2, 3, &sum), S_OK);
    EXPECT_EQ(sum, 5);

    // The library stays loaded; its own lock count follows the object.
    HMODULE server = GetModuleHandle(kServerPath.c_str());
    ASSERT_NE(server, nullptr);
    auto canUnloadNow = platform::GetProc<DllCanUnloadNowFn>(server, "DllCanUnloadNow");
    ASSERT_NE(canUnloadNow, nullptr);
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    adder.Reset();
    EXPECT_EQ(canUnloadNow(), S_OK);

    // A class the server does not serve answers what its DllGetClassObject says.
    comtest::SetDefault(HKEY_CLASSES_ROOT, ServerKey(CLSID_Test), kServerPath);
    void* none = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(CoCreateInstance(CLSID_Test, nullptr, kServer, ITestBase::iid, &none), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(none, nullptr);
}

// Which server a class names is kept between creations, but never past a change of the
// registry: a removed entry, or one naming another file, is seen on the next creation.
TEST_F(ComCreateTest, AChangedRegistryEntryIsSeenOnTheNextCreation)
{
    comtest::SetDefault(HKEY_CLASSES_ROOT, ServerKey(CLSID_FixtureAdder), kServerPath);
    for (int creation = 0; creation < 2; ++creation) {
        ComPtr<IFixtureAdder> adder;
        ASSERT_EQ(CoCreateInstance(CLSID_FixtureAdder, nullptr, kServer, IFixtureAdder::iid, adder.OutVoid()), S_OK);
    }

    const std::string classKey = "CLSID\\" + platform::GuidToString(CLSID_FixtureAdder);
    ASSERT_EQ(RegDeleteTree(HKEY_CLASSES_ROOT, classKey.c_str()), ERROR_SUCCESS);
    void* none = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(CoCreateInstance(CLSID_FixtureAdder, nullptr, kServer, IFixtureAdder::iid, &none), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(none, nullptr);

    comtest::SetDefault(HKEY_CLASSES_ROOT, ServerKey(CLSID_FixtureAdder),
                        test_paths::FromBin(PLATFORM_FIXTURE_DIR) + "com_server_noexport.dll");
    EXPECT_EQ(CoGetClassObject(CLSID_FixtureAdder, kServer, nullptr, IID_IClassFactory, &none), CO_E_ERRORINDLL);

    comtest::SetDefault(HKEY_CLASSES_ROOT, ServerKey(CLSID_FixtureAdder), kServerPath);
    ComPtr<IFixtureAdder> adder;
    EXPECT_EQ(CoCreateInstance(CLSID_FixtureAdder, nullptr, kServer, IFixtureAdder::iid, adder.OutVoid()), S_OK);
}

TEST_F(ComCreateTest, RegistryPathNeedsAServerContext)
{
    comtest::SetDefault(HKEY_CLASSES_ROOT, ServerKey(CLSID_FixtureAdder), kServerPath);
    void* none = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_FixtureAdder, nullptr, CLSCTX_INPROC_HANDLER, IFixtureAdder::iid, &none),
              REGDB_E_CLASSNOTREG);
    ComPtr<IFixtureAdder> adder;
    EXPECT_EQ(CoCreateInstance(CLSID_FixtureAdder, nullptr, CLSCTX_LOCAL_SERVER, IFixtureAdder::iid, adder.OutVoid()),
              S_OK);
}

TEST_F(ComCreateTest, RegistryFailures)
{
    void* none = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(CoGetClassObject(CLSID_Test, kServer, nullptr, IID_IClassFactory, &none), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(none, nullptr);

    // A key without its default value names no server.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, ServerKey(CLSID_Test).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(CoGetClassObject(CLSID_Test, kServer, nullptr, IID_IClassFactory, &none), REGDB_E_CLASSNOTREG);

    comtest::SetDefault(HKEY_CLASSES_ROOT, ServerKey(CLSID_Test), registry.Dir() + "/missing.dll");
    EXPECT_EQ(CoGetClassObject(CLSID_Test, kServer, nullptr, IID_IClassFactory, &none), CO_E_DLLNOTFOUND);

    comtest::SetDefault(HKEY_CLASSES_ROOT, ServerKey(CLSID_Test),
                        test_paths::FromBin(PLATFORM_FIXTURE_DIR) + "com_server_noexport.dll");
    EXPECT_EQ(CoGetClassObject(CLSID_Test, kServer, nullptr, IID_IClassFactory, &none), CO_E_ERRORINDLL);
    EXPECT_EQ(none, nullptr);
}

}  // namespace
