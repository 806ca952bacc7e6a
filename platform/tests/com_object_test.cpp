// ComObject: QueryInterface, reference counting, the module lock and aggregation.
#include <gtest/gtest.h>

#include "com_test_support.h"
#include "platform/com/comptr.h"
#include "platform/com/module.h"

using comtest::CoTest;
using comtest::ITestBase;
using comtest::ITestDerived;
using comtest::ITestOther;
using comtest::ITestUnused;
using platform::ComObject;
using platform::ComPtr;

namespace {

class ComObjectTest : public ::testing::Test {
protected:
    void SetUp() override { CoTest::destroyed = 0; }
};

TEST_F(ComObjectTest, QueryInterfaceAnswersTheSameIdentityFromEveryInterface)
{
    ComPtr<ITestDerived> derived;
    ASSERT_EQ(ComObject<CoTest>::Create(nullptr, derived.Out()), S_OK);
    ComPtr<ITestOther> other;
    ASSERT_EQ(derived.As(other), S_OK);

    ComPtr<IUnknown> fromDerived, fromOther;
    ASSERT_EQ(derived.As(fromDerived), S_OK);
    ASSERT_EQ(other.As(fromOther), S_OK);
    EXPECT_EQ(fromDerived.Get(), fromOther.Get());

    ComPtr<ITestDerived> back;
    ASSERT_EQ(other.As(back), S_OK);
    EXPECT_EQ(back.Get(), derived.Get());
}

TEST_F(ComObjectTest, BaseInterfacesAreAnswered)
{
    ComPtr<ITestDerived> derived;
    ASSERT_EQ(ComObject<CoTest>::Create(nullptr, derived.Out()), S_OK);
    ComPtr<ITestBase> base;
    ASSERT_EQ(derived.As(base), S_OK);
    LONG value = 0;
    EXPECT_EQ(base->Ping(&value), S_OK);
    EXPECT_EQ(value, 1);

    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(derived.As(dispatch), S_OK);
    ComPtr<ITestOther> other;
    ASSERT_EQ(derived.As(other), S_OK);
    EXPECT_EQ(static_cast<IDispatch*>(other.Get()), dispatch.Get());
    UINT count = 7;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(dispatch->Invoke(1, IID_IUnknown, 0, 0, nullptr, nullptr, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
}

TEST_F(ComObjectTest, UnknownInterfaceAndNullOut)
{
    ComPtr<ITestDerived> derived;
    ASSERT_EQ(ComObject<CoTest>::Create(nullptr, derived.Out()), S_OK);
    void* object = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(derived->QueryInterface(ITestUnused::iid, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(derived->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(ComObject<CoTest>::CreateInstance(nullptr, nullptr, ITestBase::iid, nullptr), E_POINTER);

    object = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(ComObject<CoTest>::CreateInstance(nullptr, nullptr, ITestUnused::iid, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(CoTest::destroyed, 1);  // the object nobody could hold is gone
}

TEST_F(ComObjectTest, ReferenceCountAndDestructionAtTheLastRelease)
{
    ITestDerived* derived = nullptr;
    ASSERT_EQ(ComObject<CoTest>::Create(nullptr, &derived), S_OK);
    EXPECT_EQ(derived->AddRef(), 2u);
    ITestOther* other = nullptr;
    ASSERT_EQ(derived->QueryInterface(ITestOther::iid, reinterpret_cast<void**>(&other)), S_OK);
    EXPECT_EQ(other->Release(), 2u);
    EXPECT_EQ(derived->Release(), 1u);
    EXPECT_EQ(CoTest::destroyed, 0);
    EXPECT_EQ(derived->Release(), 0u);
    EXPECT_EQ(CoTest::destroyed, 1);
}

TEST_F(ComObjectTest, ModuleLockFollowsLiveObjects)
{
    platform::ComModule module;
    ComPtr<ITestDerived> first, second;
    ASSERT_EQ(ComObject<CoTest>::Create(&module, first.Out()), S_OK);
    EXPECT_EQ(module.GetLockCount(), 1);
    ASSERT_EQ(ComObject<CoTest>::Create(&module, second.Out()), S_OK);
    EXPECT_EQ(module.GetLockCount(), 2);
    EXPECT_EQ(module.CanUnloadNow(), S_FALSE);
    first.Reset();
    EXPECT_EQ(module.GetLockCount(), 1);
    second.Reset();
    EXPECT_EQ(module.GetLockCount(), 0);
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
    EXPECT_EQ(CoTest::destroyed, 2);
}

class FailingConstruct : public platform::ComClass<ITestBase> {
public:
    static inline int destroyed = 0;
    HRESULT FinalConstruct() { return E_ABORT; }
    HRESULT Ping(LONG*) override { return S_OK; }

protected:
    ~FailingConstruct() { ++destroyed; }
};

TEST_F(ComObjectTest, FailedFinalConstructLeavesNothing)
{
    platform::ComModule module;
    FailingConstruct::destroyed = 0;
    ITestBase* object = reinterpret_cast<ITestBase*>(0x1);
    EXPECT_EQ(ComObject<FailingConstruct>::Create(&module, &object), E_ABORT);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(FailingConstruct::destroyed, 1);
    EXPECT_EQ(module.GetLockCount(), 0);
}

// An outer object that aggregates a CoTest and exposes its ITestBase as its own.
class Outer final : public IUnknown {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid == IID_IUnknown) {
            *object = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        if (iid == ITestBase::iid && inner) return inner->QueryInterface(iid, object);
        return E_NOINTERFACE;
    }
    ULONG AddRef() override
    {
        ++addRefs;
        return ++refs;
    }
    ULONG Release() override { return --refs; }  // lives on the stack

    ULONG refs = 1;
    int addRefs = 0;
    IUnknown* inner = nullptr;
};

TEST_F(ComObjectTest, AggregationHandsTheInnerUnknownOnlyForIUnknown)
{
    Outer outer;
    void* object = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(ComObject<CoTest>::CreateInstance(nullptr, &outer, ITestBase::iid, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(outer.addRefs, 0);

    ASSERT_EQ(ComObject<CoTest>::CreateInstance(nullptr, &outer, IID_IUnknown, &object), S_OK);
    outer.inner = static_cast<IUnknown*>(object);
    EXPECT_EQ(outer.addRefs, 0);  // the inner unknown counts for itself

    // The inner unknown answers itself for IUnknown, not the outer object.
    IUnknown* again = nullptr;
    ASSERT_EQ(outer.inner->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&again)), S_OK);
    EXPECT_EQ(again, outer.inner);
    EXPECT_NE(again, static_cast<IUnknown*>(&outer));
    EXPECT_EQ(again->Release(), 1u);

    // Through the outer object: ITestBase is the inner's, its IUnknown calls go to the outer.
    ITestBase* base = nullptr;
    ASSERT_EQ(outer.QueryInterface(ITestBase::iid, reinterpret_cast<void**>(&base)), S_OK);
    EXPECT_EQ(outer.refs, 2u);
    LONG value = 0;
    EXPECT_EQ(base->Ping(&value), S_OK);
    EXPECT_EQ(value, 1);
    base->AddRef();
    EXPECT_EQ(outer.refs, 3u);
    IUnknown* identity = nullptr;
    ASSERT_EQ(base->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
    identity->Release();
    void* missing = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(base->QueryInterface(ITestOther::iid, &missing), E_NOINTERFACE);  // the outer's answer
    EXPECT_EQ(missing, nullptr);
    base->Release();
    base->Release();
    EXPECT_EQ(outer.refs, 1u);
    EXPECT_EQ(CoTest::destroyed, 0);

    EXPECT_EQ(outer.inner->Release(), 0u);
    EXPECT_EQ(CoTest::destroyed, 1);
}

TEST_F(ComObjectTest, ComPtrBalancesItsReferences)
{
    ITestDerived* raw = nullptr;
    ASSERT_EQ(ComObject<CoTest>::Create(nullptr, &raw), S_OK);
    {
        ComPtr<ITestDerived> held(raw);  // adds one
        ComPtr<ITestDerived> copy = held;
        ComPtr<ITestDerived> moved = std::move(copy);
        EXPECT_FALSE(copy);
        ITestDerived* out = nullptr;
        EXPECT_EQ(moved.CopyTo(&out), S_OK);
        EXPECT_EQ(moved.CopyTo(nullptr), E_POINTER);
        out->Release();
    }
    EXPECT_EQ(CoTest::destroyed, 0);
    EXPECT_EQ(raw->Release(), 0u);
    EXPECT_EQ(CoTest::destroyed, 1);
}

}  // namespace
