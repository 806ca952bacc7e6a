// Editing of the internal points of a member definition.
#pragma once

#include "platform/com/unknown.h"

struct IQDsnIntPsEditService : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{C9E39AFC-7320-4A99-89A0-ADDD941954D2}");
    using base_interface = IDispatch;

protected:
    ~IQDsnIntPsEditService() = default;
};
