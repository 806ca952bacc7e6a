// The module's own results objects take, from the calculation object that made them, the load case
// behind each cause that left a deflection check without a value: beside the record, which has no
// field for them. Private to the framework: the host never asks for it, and a results object
// loaded from a stream alone names no case.
#pragma once

#include "common/timberfw/ec5_cause_cases.h"
#include "platform/com/unknown.h"

namespace timberfw {

struct IEu5CauseCasesTarget : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{7310F867-FA1B-412C-AD90-2686ED8E7E71}");
    using base_interface = IUnknown;

    // The cases of the record the object holds; a later load of a record drops them.
    virtual void PutCauseCases(const EC5_CauseCases& cases) = 0;
};

}  // namespace timberfw
