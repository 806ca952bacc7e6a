// The code service of a module, created by its code object.
#pragma once

#include "platform/com/unknown.h"

struct IQDsnCodeService : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{9AAB28A1-F0B4-11D2-999B-00201888053E}");
    using base_interface = IDispatch;

protected:
    ~IQDsnCodeService() = default;
};
