// ComModule: the object map, its class factories and the lock count.
#include <gtest/gtest.h>

#include "com_test_support.h"
#include "platform/com/module.h"

using comtest::CLSID_Test;
using comtest::CoTest;
using comtest::ITestBase;
using platform::ComPtr;

namespace {

constexpr CLSID CLSID_NotCreatable = platform::MakeGuid("{A0B1C2D3-0002-4000-8000-000000000002}");
constexpr CLSID CLSID_Unknown = platform::MakeGuid("{A0B1C2D3-0002-4000-8000-0000000000FF}");

int g_started = 0;
int g_ended = 0;
void CountingClassMain(bool starting) { ++(starting ? g_started : g_ended); }

const platform::ObjectMapEntry kMap[] = {
    {&CLSID_Test, &platform::ComObject<CoTest>::CreateInstance, &CountingClassMain},
    {&CLSID_NotCreatable, nullptr, &CountingClassMain},
};

class ComModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_started = g_ended = 0;
        CoTest::destroyed = 0;
        module.Init(kMap, nullptr);
    }
    void TearDown() override { module.Term(); }

    platform::ComModule module;
};

TEST_F(ComModuleTest, InitAndTermCallEveryClassHook)
{
    EXPECT_EQ(g_started, 2);
    EXPECT_EQ(g_ended, 0);
    EXPECT_EQ(module.ObjectMap().size(), 2u);
    module.Term();
    EXPECT_EQ(g_ended, 2);
    module.Init(kMap, nullptr);  // TearDown terms it again
}

TEST_F(ComModuleTest, FactoryIsCreatedOnceAndKeptUntilTerm)
{
    ComPtr<IClassFactory> first, second;
    ASSERT_EQ(module.GetClassObject(CLSID_Test, IID_IClassFactory, first.OutVoid()), S_OK);
    ASSERT_EQ(module.GetClassObject(CLSID_Test, IID_IClassFactory, second.OutVoid()), S_OK);
    EXPECT_EQ(first.Get(), second.Get());
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(module.GetClassObject(CLSID_Test, IID_IUnknown, unknown.OutVoid()), S_OK);
    EXPECT_EQ(unknown.Get(), static_cast<IUnknown*>(first.Get()));
    void* object = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(module.GetClassObject(CLSID_Test, ITestBase::iid, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);

    // Held by first, second, unknown and the module; the module lets go at Term.
    second.Reset();
    unknown.Reset();
    EXPECT_EQ(first->AddRef(), 3u);
    first->Release();
    module.Term();
    EXPECT_EQ(first->AddRef(), 2u);
    first->Release();
    module.Init(kMap, nullptr);
}

TEST_F(ComModuleTest, UnknownClassAndNullOut)
{
    void* object = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(module.GetClassObject(CLSID_Unknown, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(module.GetClassObject(CLSID_Test, IID_IClassFactory, nullptr), E_POINTER);
}

TEST_F(ComModuleTest, FactoryCreatesObjectsThatLockTheModule)
{
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(module.GetClassObject(CLSID_Test, IID_IClassFactory, factory.OutVoid()), S_OK);
    EXPECT_EQ(module.CanUnloadNow(), S_OK);  // a factory alone keeps nothing loaded

    ComPtr<ITestBase> object;
    ASSERT_EQ(factory->CreateInstance(nullptr, ITestBase::iid, object.OutVoid()), S_OK);
    LONG value = 0;
    EXPECT_EQ(object->Ping(&value), S_OK);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(module.GetLockCount(), 1);
    EXPECT_EQ(module.CanUnloadNow(), S_FALSE);
    object.Reset();
    EXPECT_EQ(CoTest::destroyed, 1);
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
    EXPECT_EQ(factory->CreateInstance(nullptr, ITestBase::iid, nullptr), E_POINTER);
}

TEST_F(ComModuleTest, LockServerHoldsTheModule)
{
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(module.GetClassObject(CLSID_Test, IID_IClassFactory, factory.OutVoid()), S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(module.GetLockCount(), 1);
    EXPECT_EQ(module.CanUnloadNow(), S_FALSE);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(module.GetLockCount(), 0);
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
}

TEST_F(ComModuleTest, ClassWithoutCreateFunctionIsNotImplemented)
{
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(module.GetClassObject(CLSID_NotCreatable, IID_IClassFactory, factory.OutVoid()), S_OK);
    void* object = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, &object), E_NOTIMPL);
    EXPECT_EQ(object, nullptr);
}

TEST_F(ComModuleTest, AfterTermNoClassIsServed)
{
    module.Term();
    void* object = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(module.GetClassObject(CLSID_Test, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    module.Init(kMap, nullptr);
}

}  // namespace
