// The module's class objects and lock count, through DllGetClassObject and DllCanUnloadNow.
#include "hostapi/iqdsn_client.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/com/comptr.h"

namespace steeljp_test {
namespace {

using platform::ComPtr;

// Kept by hand: a class added to the module is not covered by the factory test until its CLSID is
// entered here.
const CLSID* const kMap[] = {&steeljp::CLSID_NormCode,       &steeljp::CLSID_NormCodeService,
                             &steeljp::CLSID_NormMembDef,    &steeljp::CLSID_NormMembCalc,
                             &steeljp::CLSID_NormMembRes,    &steeljp::CLSID_NormAdjoinService,
                             &steeljp::CLSID_NormIntPsEditService};

class ClassObjects : public ModuleTest {
protected:
    // Uses EXPECT because ASSERT needs a function returning void. After a failure the pointer may
    // come back empty, and a caller that goes on to use it would crash.
    ComPtr<IClassFactory> Factory(const CLSID& clsid)
    {
        ComPtr<IClassFactory> factory;
        EXPECT_EQ(getClassObject_(clsid, IClassFactory::iid, factory.OutVoid()), S_OK);
        return factory;
    }
};

TEST_F(ClassObjects, EveryClassOfTheMapHasAFactory)
{
    for (const CLSID* clsid : kMap) {
        ComPtr<IClassFactory> first = Factory(*clsid);
        ComPtr<IClassFactory> again = Factory(*clsid);
        EXPECT_TRUE(first);
        // Both requests must yield the same pointer: the class object is shared, not made anew for
        // each call.
        EXPECT_EQ(first.Get(), again.Get()) << platform::GuidToString(*clsid);
    }
}

TEST_F(ClassObjects, OtherClassesAreNotAvailable)
{
    // A non-null start value, so that the null check below proves the call cleared the pointer on
    // failure.
    void* object = reinterpret_cast<void*>(1);
    // A valid GUID of this module, but of its type library and not of a class.
    EXPECT_EQ(getClassObject_(steeljp::LIBID_NormCodeLib, IClassFactory::iid, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(getClassObject_(steeljp::CLSID_NormCode, IClassFactory::iid, nullptr), E_POINTER);
}

TEST_F(ClassObjects, UnloadFollowsLiveObjectsAndServerLocks)
{
    ASSERT_EQ(canUnloadNow_(), S_OK);
    ComPtr<IClassFactory> factory = Factory(steeljp::CLSID_NormCode);
    EXPECT_EQ(canUnloadNow_(), S_OK);  // a class object alone keeps nothing loaded

    ComPtr<IQDsnClient> code;
    ASSERT_EQ(factory->CreateInstance(nullptr, IQDsnClient::iid, code.OutVoid()), S_OK);
    EXPECT_EQ(canUnloadNow_(), S_FALSE);
    ComPtr<IUnknown> second;
    ASSERT_EQ(code.As(second), S_OK);
    // Drops one of two references to the same object. The module must stay loaded until the last
    // one goes, so S_OK may return only after second is released.
    code.Reset();
    EXPECT_EQ(canUnloadNow_(), S_FALSE);
    second.Reset();
    EXPECT_EQ(canUnloadNow_(), S_OK);

    // No object is alive at this point, so the lock alone has to hold the module.
    factory->LockServer(TRUE);
    EXPECT_EQ(canUnloadNow_(), S_FALSE);
    factory->LockServer(FALSE);
    EXPECT_EQ(canUnloadNow_(), S_OK);
}

TEST_F(ClassObjects, CodeObjectAnswersItsInterfacesWithOneIdentity)
{
    ComPtr<IQDsnClient> code;
    ASSERT_EQ(Factory(steeljp::CLSID_NormCode)->CreateInstance(nullptr, IQDsnClient::iid, code.OutVoid()), S_OK);
    // COM identity: asking for IUnknown through different interfaces of one object must give the
    // same pointer.
    ComPtr<IUnknown> fromClient, fromDispatch;
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(code.As(fromClient), S_OK);
    ASSERT_EQ(code.As(dispatch), S_OK);
    ASSERT_EQ(dispatch.As(fromDispatch), S_OK);
    EXPECT_EQ(fromClient.Get(), fromDispatch.Get());

    ComPtr<IClassFactory> notThere;
    EXPECT_EQ(code.As(notThere), E_NOINTERFACE);
    // Any value but 0 would do; it shows that the call really writes the count.
    UINT count = 9;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
}

TEST_F(ClassObjects, CodeObjectCanBeAggregatedOnlyThroughIUnknown)
{
    // An ordinary code object plays the outer one. It is declared before innerUnknown and so
    // destroyed after it, as an aggregated object must not outlive its outer.
    ComPtr<IQDsnClient> outerObject;
    ComPtr<IClassFactory> factory = Factory(steeljp::CLSID_NormCode);
    ASSERT_EQ(factory->CreateInstance(nullptr, IQDsnClient::iid, outerObject.OutVoid()), S_OK);
    IUnknown* outer = outerObject.Get();
    void* inner = nullptr;
    EXPECT_EQ(factory->CreateInstance(outer, IQDsnClient::iid, &inner), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(inner, nullptr);
    ComPtr<IUnknown> innerUnknown;
    ASSERT_EQ(factory->CreateInstance(outer, IUnknown::iid, innerUnknown.OutVoid()), S_OK);
    // The inner object must hand out its own IUnknown here; the outer one needs that pointer to
    // control the inner lifetime.
    EXPECT_NE(innerUnknown.Get(), outer);
}

}  // namespace
}  // namespace steeljp_test
