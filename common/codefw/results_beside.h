// The module's own results objects take, from the calculation object that made them, what its
// check found beside the record it wrote, which the record's stream does not carry. Private to the
// framework: the host never asks for it.
#pragma once

#include "platform/com/unknown.h"

namespace codefw {

class CodeCheck;

struct INormResultsBeside : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{A0746D5B-B17B-4AC3-9F00-F0C4CFE26C26}");
    using base_interface = IUnknown;

    // From the check that wrote the record the object holds (borrowed for the call).
    virtual void TakeBeside(const CodeCheck& check) = 0;
};

}  // namespace codefw
