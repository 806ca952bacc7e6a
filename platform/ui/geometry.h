// Sizes in pixels, with the Win32 field names.
#pragma once

#include "platform/com/types.h"

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};
