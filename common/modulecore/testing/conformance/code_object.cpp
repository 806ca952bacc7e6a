/*
 * Makes a module's code object from the class id text in its discovery entry, and reads an
 * object's reference count.
 */
#include "common/modulecore/testing/conformance/code_object.h"

#include <gtest/gtest.h>

#include "platform/com/classfactory.h"

namespace conformance {

platform::ComPtr<IQDsnClient> CreateCodeObject(const moduletest::ModuleExports& module,
                                               const moduletest::DiscoveryEntry& entry)
{
    platform::ComPtr<IQDsnClient> code;
    CLSID clsid{};
    EXPECT_TRUE(platform::ParseGuid(entry.guid, clsid)) << entry.guid;
    platform::ComPtr<IClassFactory> factory;
    EXPECT_EQ(module.getClassObject(clsid, IClassFactory::iid, factory.OutVoid()), S_OK) << entry.guid;
    // Earlier failures do not stop the function, so a missing factory must be skipped here.
    if (factory) {
        EXPECT_EQ(factory->CreateInstance(nullptr, IQDsnClient::iid, code.OutVoid()), S_OK) << entry.guid;
    }
    return code;
}

ULONG ReferencesOn(IUnknown* object)
{
    // The pair cancels out; Release returns the count left.
    object->AddRef();
    return object->Release();
}

}  // namespace conformance
