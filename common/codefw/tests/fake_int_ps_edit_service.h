// An internal-points edit service that keeps what it is told and logs every call, standing in
// for the module's own, and its registration in the process under the test module's class.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "common/codefw/tests/codefw_test_module.h"
#include "host/objects/call_log.h"
#include "host/objects/host_object.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "platform/com/cocreate.h"

namespace codefwtest {

// Modes and owner really are stored and read back; the three interval slots only log and answer
// E_NOTIMPL. Every slot runs its body through log_.Serve.
class FakeIntPsEditService : public platform::ComClass<IQDsnIntPsEditService> {
public:
    using Interface = IQDsnIntPsEditService;
    // Counting on from 7, the numbers run to 13 for SlotGetOwner; a test uses them to find a call
    // in the log.
    enum Slot : int { SlotPutMode = 7, SlotGetMode, SlotGetIntervalCount, SlotGetInterval, SlotGetIntervalData,
                      SlotPutOwner, SlotGetOwner };

    host::CallLog& Log() { return log_; }

    HRESULT PutMode(LONG which, LONG mode) override
    {
        // A which outside 1 to 4 has no place in the array, so the call fails and stores nothing.
        return log_.Serve(SlotPutMode, [&] { return Mode(which) ? (*Mode(which) = mode, S_OK) : E_FAIL; }, which, mode);
    }
    HRESULT GetMode(LONG which, LONG* mode) override
    {
        return log_.Serve(SlotGetMode, [&] {
            // Both checks come before the write, so a failed call leaves the caller's value alone.
            if (!Mode(which) || !mode) return E_FAIL;
            *mode = *Mode(which);
            return S_OK;
        }, which);
    }
    HRESULT GetIntervalCount(LONG which, LONG*) override
    {
        return log_.Serve(SlotGetIntervalCount, [] { return E_NOTIMPL; }, which);
    }
    HRESULT GetInterval(LONG which, LONG index, HBITMAP*, HBITMAP*, LONG*, LONG*) override
    {
        return log_.Serve(SlotGetInterval, [] { return E_NOTIMPL; }, which, index);
    }
    HRESULT GetIntervalData(LONG which, LONG index, double*, double*) override
    {
        return log_.Serve(SlotGetIntervalData, [] { return E_NOTIMPL; }, which, index);
    }
    HRESULT PutOwner(LONG member) override
    {
        return log_.Serve(SlotPutOwner, [&] { return owner_ = member, S_OK; }, member);
    }
    HRESULT GetOwner(LONG* member) override
    {
        return log_.Serve(SlotGetOwner, [&] { return member ? (*member = owner_, S_OK) : E_FAIL; });
    }

private:
    // Turns the 1-based number into an array place: 1 gives modes_[0], 4 gives modes_[3], and 0 or
    // 5 gives null, which callers must test for.
    LONG* Mode(LONG which) { return which >= 1 && which <= 4 ? &modes_[static_cast<std::size_t>(which - 1)] : nullptr; }

    std::array<LONG, 4> modes_{1, 1, 1, 1};
    LONG owner_ = 0;
    host::CallLog log_;
};

// The fake service's class, registered in the process for the life of the object. Each service
// made is first given to prepare (to inject failures) and stays readable through Created().
class FakeServiceClass {
public:
    using Prepare = std::function<void(FakeIntPsEditService&)>;

    explicit FakeServiceClass(Prepare prepare = {})
    {
        factory_ = host::CreateHostObject<Factory>();
        factory_->prepare = std::move(prepare);
        // Multiple use lets this one registration serve any number of creations. The result is
        // kept for Status() because a constructor cannot return it.
        status_ = CoRegisterClassObject(kTestIntPsEditServiceClsid, static_cast<IClassFactory*>(factory_.Get()),
                                        CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
    }
    ~FakeServiceClass()
    {
        // The cookie means something only after a successful registration.
        if (SUCCEEDED(status_)) CoRevokeClassObject(cookie_);
    }
    // A copy would revoke the same cookie a second time.
    FakeServiceClass(const FakeServiceClass&) = delete;
    FakeServiceClass& operator=(const FakeServiceClass&) = delete;

    HRESULT Status() const { return status_; }
    // The list holds a reference to each service, so a test can read its log after the code under
    // test has released it.
    const std::vector<platform::ComPtr<FakeIntPsEditService>>& Created() const { return factory_->created; }

private:
    class Factory : public platform::ComClass<IClassFactory> {
    public:
        using Interface = IClassFactory;
        HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
        {
            // The out pointer is checked and cleared first, so every later failure leaves it null.
            if (!object) return E_POINTER;
            *object = nullptr;
            if (outer) return CLASS_E_NOAGGREGATION;
            platform::ComPtr<FakeIntPsEditService> made = host::CreateHostObject<FakeIntPsEditService>();
            if (!made) return E_OUTOFMEMORY;
            // Runs before the caller gets the interface, so an injected failure already applies to
            // its first call.
            if (prepare) prepare(*made.Get());
            created.push_back(made);
            // QueryInterface adds the caller's reference; the list keeps its own, even if the
            // requested interface is refused.
            return made->QueryInterface(iid, object);
        }
        HRESULT LockServer(BOOL) override { return S_OK; }

        Prepare prepare;
        std::vector<platform::ComPtr<FakeIntPsEditService>> created;
    };

    platform::ComPtr<Factory> factory_;
    DWORD cookie_ = 0;
    HRESULT status_ = E_FAIL;
};

}  // namespace codefwtest
