// A registered class object whose QueryInterface creates another object, while another thread
// registers a class: the creation inside goes through, and so does the registration.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <iostream>
#include <thread>

#include "../com_test_support.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"

namespace {

using platform::ComPtr;

constexpr CLSID CLSID_Nesting = platform::MakeGuid("{A0B1C2D3-0002-4000-8000-0000000000A1}");
constexpr CLSID CLSID_Late = platform::MakeGuid("{A0B1C2D3-0002-4000-8000-0000000000A2}");

// A class object that, asked for an interface, starts a registration on another thread and creates
// test objects until that registration is done (none can be done while a lock it waits on is held).
class NestingClassObject final : public IUnknown {
public:
    explicit NestingClassObject(IClassFactory* late) : late_(late) {}

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown) return E_NOINTERFACE;
        std::atomic<bool> registered = false;
        std::thread registrar([this, &registered] {
            EXPECT_EQ(CoRegisterClassObject(CLSID_Late, late_, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_), S_OK);
            registered = true;
        });
        while (!registered) {
            ComPtr<comtest::ITestBase> made;
            EXPECT_EQ(CoCreateInstance(comtest::CLSID_Test, nullptr, CLSCTX_INPROC_SERVER, comtest::ITestBase::iid,
                                       made.OutVoid()),
                      S_OK);
        }
        registrar.join();
        AddRef();
        *object = this;
        return S_OK;
    }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override { return --refs_; }  // lives on the test's stack

    DWORD Cookie() const { return cookie_; }

private:
    IClassFactory* late_;
    std::atomic<ULONG> refs_ = 1;
    DWORD cookie_ = 0;
};

TEST(ComNestedCreationThreads, AClassObjectCreatingAnObjectWhileAClassIsRegisteredGoesOn)
{
    ComPtr<IClassFactory> tests, late;
    ASSERT_EQ(platform::CreateHostClassFactory<comtest::CoTest>(tests.Out()), S_OK);
    ASSERT_EQ(platform::CreateHostClassFactory<comtest::CoTest>(late.Out()), S_OK);
    DWORD testCookie = 0, nestingCookie = 0;
    NestingClassObject nesting(late.Get());
    ASSERT_EQ(CoRegisterClassObject(comtest::CLSID_Test, tests.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &testCookie), S_OK);
    ASSERT_EQ(CoRegisterClassObject(CLSID_Nesting, &nesting, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &nestingCookie), S_OK);

    std::promise<HRESULT> done;
    std::future<HRESULT> answer = done.get_future();
    std::thread asking([&done] {
        ComPtr<IUnknown> object;
        done.set_value(CoGetClassObject(CLSID_Nesting, CLSCTX_INPROC_SERVER, nullptr, IID_IUnknown, object.OutVoid()));
    });
    if (answer.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // The class table stays locked for good: no later test could create an object.
        std::cerr << "deadlock: the nested creation and the registration wait on each other\n";
        std::_Exit(EXIT_FAILURE);
    }
    asking.join();
    EXPECT_EQ(answer.get(), S_OK);

    ComPtr<comtest::ITestBase> registeredMeanwhile;
    EXPECT_EQ(CoCreateInstance(CLSID_Late, nullptr, CLSCTX_INPROC_SERVER, comtest::ITestBase::iid,
                               registeredMeanwhile.OutVoid()),
              S_OK);
    EXPECT_EQ(CoRevokeClassObject(nesting.Cookie()), S_OK);
    EXPECT_EQ(CoRevokeClassObject(nestingCookie), S_OK);
    EXPECT_EQ(CoRevokeClassObject(testCookie), S_OK);
}

}  // namespace
