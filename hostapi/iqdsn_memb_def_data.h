// The data side of a member definition: the base of IQDsnMembDef.
#pragma once

#include "platform/com/unknown.h"

struct IQDsnMembDefData : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{F93387D1-1C5D-11D5-8814-0050DA7675E2}");
    using base_interface = IDispatch;

protected:
    ~IQDsnMembDefData() = default;
};
