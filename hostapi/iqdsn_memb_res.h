// The results of one member check.
#pragma once

#include "platform/com/unknown.h"

struct IQDsnMembRes : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{979DCCC2-B45B-11D9-869F-0050DA7675E2}");
    using base_interface = IDispatch;

protected:
    ~IQDsnMembRes() = default;
};
