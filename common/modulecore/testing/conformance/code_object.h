// The code object of a module, made as the host makes it from the module's discovery entry, but
// through the module's own class object so that the run holds no load of its own on the module.
#pragma once

#include "common/modulecore/testing/loaded_module.h"
#include "common/modulecore/testing/registered_classes.h"
#include "hostapi/iqdsn_client.h"
#include "platform/com/comptr.h"

namespace conformance {

// Null (with a test failure) when the entry names no class or the module cannot make it.
platform::ComPtr<IQDsnClient> CreateCodeObject(const moduletest::ModuleExports& module,
                                               const moduletest::DiscoveryEntry& entry);
// The references an object holds now.
ULONG ReferencesOn(IUnknown* object);

}  // namespace conformance
