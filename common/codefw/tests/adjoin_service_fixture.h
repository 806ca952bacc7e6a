// The adjoin service object over a computation of the test, with the reference host's client
// site and buckling-data object, an owner window, and a class registration through which a
// call creates the service the way a module's code does.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "common/codefw/co_norm_adjoin_service.h"
#include "common/codefw/module_context.h"
#include "common/codefw/tests/adjoin_foreign_service.h"
#include "host/objects/buckling_data.h"
#include "host/objects/call_log.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "platform/com/classfactory.h"
#include "platform/com/cocreate.h"
#include "platform/ui/cwnd.h"
#include "platform/testing/ref_count.h"

namespace adjointest {

// Its factor is the first value of item 1 of the block it holds, so a test sees which block the
// service computes from.
class BlockComputation : public codefw::AdjoinComputation {
public:
    double ComputeBucklingFactor() const override { return block.itemValue1[0]; }
};

inline std::unique_ptr<codefw::AdjoinComputation> MakeBlockComputation()
{
    return std::make_unique<BlockComputation>();
}

// The service bound to the module that a test names after creation.
class TestService : public codefw::CoNormAdjoinService {
public:
    HRESULT FinalConstruct() { return S_OK; }
    using codefw::CoNormAdjoinService::Construct;
};

// Makes services of one module: its context and key.
class TestServiceFactory : public platform::ComClass<IClassFactory> {
public:
    using Interface = IClassFactory;

    codefw::AdjoinServiceModule module;

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        platform::ComPtr<IQDsnAdjoinService> made;
        HRESULT hr = platform::ComObject<TestService>::Create(nullptr, made.Out());
        if (SUCCEEDED(hr)) hr = static_cast<TestService*>(made.Get())->Construct(module);
        if (SUCCEEDED(hr)) hr = made->QueryInterface(iid, object);
        return hr;
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

using comtest::RefCount;

// A visible top-level window that stands for the caller's dialog.
inline std::unique_ptr<CWnd> MakeOwnerWindow()
{
    auto window = std::make_unique<CWnd>();
    window->CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0);
    return window;
}

class AdjoinServiceTest : public ::testing::Test {
protected:
    static constexpr CLSID kServiceClsid = platform::MakeGuid("{3B8E2A61-4C1D-4F7E-A2B3-5D6C7E8F9012}");

    void SetUp() override
    {
        site_->SetBucklingData(tool_.Get());
        context_.SetHostClient(site_.Get());
    }
    void TearDown() override
    {
        if (cookie_ != 0) CoRevokeClassObject(cookie_);
    }

    // The module of this test: the block computation, its context and key.
    codefw::AdjoinServiceModule Module(const void* key) { return {&MakeBlockComputation, &context_, key}; }

    // A service made directly, bound to the module of key.
    platform::ComPtr<IQDsnAdjoinService> MakeService(const void* key)
    {
        platform::ComPtr<IQDsnAdjoinService> made;
        EXPECT_EQ(platform::ComObject<TestService>::Create(nullptr, made.Out()), S_OK);
        if (made) {
            EXPECT_EQ(Own(made)->Construct(Module(key)), S_OK);
        }
        return made;
    }
    static TestService* Own(const platform::ComPtr<IQDsnAdjoinService>& service)
    {
        return static_cast<TestService*>(service.Get());
    }

    // Registers the service class of the module of key in the process.
    void RegisterServiceClass(const void* key)
    {
        platform::ComPtr<IClassFactory> factory;
        ASSERT_EQ(platform::ComObject<TestServiceFactory>::Create(nullptr, factory.Out()), S_OK);
        static_cast<TestServiceFactory*>(factory.Get())->module = Module(key);
        ASSERT_EQ(CoRegisterClassObject(kServiceClsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                        &cookie_),
                  S_OK);
    }

    const int moduleKey_ = 0;       // the address stands for this module
    const int otherModuleKey_ = 0;  // and this one for another framework-A module
    const host::CallLogging logging_;  // the tests read the calls the host objects received
    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<host::BucklingData> tool_ = host::CreateHostObject<host::BucklingData>();
    DWORD cookie_ = 0;
};

}  // namespace adjointest
