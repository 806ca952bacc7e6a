// The calculation of one member at its points.
#pragma once

#include "platform/com/unknown.h"

struct IQDsnMembCalc : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{45CAE2B1-A649-11D3-9A6F-00105AC6705D}");
    using base_interface = IDispatch;

protected:
    ~IQDsnMembCalc() = default;
};
