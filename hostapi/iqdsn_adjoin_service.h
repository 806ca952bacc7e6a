// Buckling lengths from the adjoining members of one axis.
#pragma once

#include "platform/com/unknown.h"

struct IQDsnAdjoinService : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{EB17B256-5405-4099-909A-33455250BAEA}");
    using base_interface = IDispatch;

protected:
    ~IQDsnAdjoinService() = default;
};
