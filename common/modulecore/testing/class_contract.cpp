/*
 * Drives a module through its exported functions alone and records each breach of the COM rules as
 * a test failure. Objects are made through the class object, then asked for interfaces, counted
 * and released. EXPECT checks let a function run on after a failure, so pointers are tested before
 * use. The two probing functions also return what they found, which callers can use to pick
 * further checks.
 */
#include "common/modulecore/testing/class_contract.h"

#include <gtest/gtest.h>

#include "common/modulecore/testing/host_interfaces.h"
#include "hostapi/iqdsn_client.h"
#include "platform/com/comptr.h"

namespace moduletest {
namespace {

using platform::ComPtr;

// The object's answer for iid, checked for its identity; the pointer carries one reference.
IUnknown* Ask(IUnknown* object, const IID& iid, IUnknown* identity, const std::string& what)
{
    void* answer = nullptr;
    EXPECT_EQ(object->QueryInterface(iid, &answer), S_OK) << what;
    if (answer == nullptr) {
        ADD_FAILURE() << what << ": no interface";
        return nullptr;
    }
    auto* asked = static_cast<IUnknown*>(answer);
    // Under COM only the IUnknown pointer identifies an object, so other interface pointers may
    // differ in value. This second reference ends with the scope, leaving the caller just the one
    // in the answer.
    ComPtr<IUnknown> same;
    EXPECT_EQ(asked->QueryInterface(IUnknown::iid, same.OutVoid()), S_OK) << what;
    EXPECT_EQ(same.Get(), identity) << what << ": another identity";
    return asked;
}

// A new object of the class as IUnknown, made through its class object; null when it cannot be.
ComPtr<IUnknown> Create(const ModuleExports& module, const ClassUnderTest& c)
{
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(module.getClassObject(c.clsid, IClassFactory::iid, factory.OutVoid()), S_OK) << c.name;
    ComPtr<IUnknown> object;
    if (!factory) return object;
    EXPECT_EQ(factory->CreateInstance(nullptr, IUnknown::iid, object.OutVoid()), S_OK) << c.name << ": not creatable";
    return object;
}

// Every advertised interface, each released once.
void CheckObject(const ModuleExports& module, const ClassUnderTest& c)
{
    // Detached so that the final Release is made by hand below and its count can be checked. The
    // factory was let go when Create returned, so it is not what keeps the module loaded.
    IUnknown* identity = Create(module, c).Detach();
    if (identity == nullptr) return;
    EXPECT_EQ(module.canUnloadNow(), S_FALSE) << c.name << ": a live object keeps the module";

    std::vector<IID> asked = {IUnknown::iid, IDispatch::iid};
    asked.insert(asked.end(), c.own.begin(), c.own.end());
    std::vector<IUnknown*> held;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const std::string what = c.name + " interface " + std::to_string(i);
        if (IUnknown* p = Ask(identity, asked[i], identity, what)) held.push_back(p);
    }

    // Starts non-null so that a refusal which leaves the pointer untouched is noticed.
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(identity->QueryInterface(IClassFactory::iid, &none), E_NOINTERFACE) << c.name;
    EXPECT_EQ(none, nullptr) << c.name;
    EXPECT_EQ(identity->QueryInterface(IUnknown::iid, nullptr), E_POINTER) << c.name;

    // The creator's reference and one per answer: counts go up and come down one by one.
    const ULONG count = identity->AddRef();
    // With three own interfaces all answered, five are held: AddRef gives 7, Release 6, the held
    // ones count down from 5 to 1, and the last release gives 0.
    EXPECT_EQ(count, held.size() + 2) << c.name;
    EXPECT_EQ(identity->Release(), count - 1) << c.name;
    ULONG left = count - 1;
    for (IUnknown* p : held) EXPECT_EQ(p->Release(), --left) << c.name;
    EXPECT_EQ(identity->Release(), 0u) << c.name << ": the last release ends the object";
}

}  // namespace

void ExpectClassKeepsContract(const ModuleExports& module, const ClassUnderTest& c)
{
    CheckObject(module, c);
    // The object is gone by now, so callers must hold no other object of this module.
    EXPECT_EQ(module.canUnloadNow(), S_OK) << c.name << ": something is still alive";
}

void ExpectClassObjectAnswersOnlyItsInterfaces(const ModuleExports& module, const ClassUnderTest& c)
{
    ComPtr<IUnknown> object;
    ASSERT_EQ(module.getClassObject(c.clsid, IUnknown::iid, object.OutVoid()), S_OK) << c.name;
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(object.As(factory), S_OK) << c.name;
    void* none = reinterpret_cast<void*>(1);
    // An interface of the created objects, which the class object itself must not answer.
    EXPECT_EQ(module.getClassObject(c.clsid, IQDsnClient::iid, &none), E_NOINTERFACE) << c.name;
    EXPECT_EQ(none, nullptr) << c.name;
}

bool IsNotCreatableYet(const ModuleExports& module, const CLSID& clsid)
{
    ComPtr<IClassFactory> factory;
    // False also covers a class with no class object, so it does not prove that the class can be
    // created.
    if (FAILED(module.getClassObject(clsid, IClassFactory::iid, factory.OutVoid())) || !factory) return false;
    void* object = reinterpret_cast<void*>(1);
    const HRESULT hr = factory->CreateInstance(nullptr, IUnknown::iid, &object);
    if (hr != E_NOTIMPL) {
        // The probe gives back an object it did get, keeping the module's live count unchanged.
        if (SUCCEEDED(hr) && object) static_cast<IUnknown*>(object)->Release();
        return false;
    }
    EXPECT_EQ(object, nullptr) << platform::GuidToString(clsid) << ": an object left behind";
    return true;
}

std::vector<IID> AnsweredHostInterfaces(const ModuleExports& module, const ClassUnderTest& c)
{
    std::vector<IID> answered;
    ComPtr<IUnknown> object = Create(module, c);
    // An empty list can thus also mean that no object was made; Create has recorded that failure.
    if (!object) return answered;
    for (const IID& iid : kHostInterfaces) {
        ComPtr<IUnknown> answer;
        const HRESULT hr = object->QueryInterface(iid, answer.OutVoid());
        if (hr == S_OK && answer) {
            answered.push_back(iid);
            continue;
        }
        // S_OK with a null pointer ends up here too and fails.
        EXPECT_EQ(hr, E_NOINTERFACE) << c.name << ": " << platform::GuidToString(iid);
        EXPECT_EQ(answer.Get(), nullptr) << c.name << ": " << platform::GuidToString(iid);
    }
    return answered;
}

}  // namespace moduletest
