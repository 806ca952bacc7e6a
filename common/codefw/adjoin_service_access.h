// The framework's own question to an adjoin service object: "are you the service of my module?"
// Only the framework's service class answers this interface, and it gives itself only to a
// caller that shows the key of the module that made it, so a service of another module, or of
// another implementation, is never taken for this module's object.
#pragma once

#include "hostapi/iqdsn_adjoin_service.h"
#include "platform/com/unknown.h"

namespace codefw {

class CoNormAdjoinService;

struct IAdjoinServiceAccess : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{FA0EF504-1B80-4315-9441-5CA5E9AD4FF1}");
    using base_interface = IUnknown;

    // The object when moduleKey is the key of its module, else null. No reference is added:
    // the object lives as long as the caller holds an interface of it.
    virtual CoNormAdjoinService* ServiceFor(const void* moduleKey) = 0;

protected:
    ~IAdjoinServiceAccess() = default;
};

// The framework's object behind service when it belongs to the module of moduleKey, else null
// (no service, another module's or a foreign object). Borrowed: valid while service is held.
CoNormAdjoinService* OwnAdjoinService(IQDsnAdjoinService* service, const void* moduleKey);

}  // namespace codefw
