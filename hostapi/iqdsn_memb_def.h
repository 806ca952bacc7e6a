// A member definition of a module.
#pragma once

#include "hostapi/iqdsn_memb_def_data.h"

struct IQDsnMembDef : IQDsnMembDefData {
    static constexpr IID iid = platform::MakeGuid("{EC7B6C10-7F98-11D2-990B-00201888053E}");
    using base_interface = IQDsnMembDefData;

protected:
    ~IQDsnMembDef() = default;
};
