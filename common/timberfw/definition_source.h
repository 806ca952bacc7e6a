// The module's own definition objects show their record to the module's calculation objects, so
// that a calculation can tell an unchanged definition from a changed one without reading it
// through a stream. Private to the framework: the host never asks for it, and any other
// definition object is read in full before every calculation.
#pragma once

#include "hostapi/memb_definition.h"
#include "platform/com/unknown.h"

namespace timberfw {

struct IEu5DefinitionSource : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{B5D9EDF3-663D-424A-B2F0-00BF082ABCC1}");
    using base_interface = IUnknown;

    // Borrowed: valid while the caller holds the object, and changed by its next put.
    virtual const MEMB_Definition& HeldRecord() const = 0;
    // What slot 52 answers.
    virtual double HeldMemberLength() const = 0;
};

}  // namespace timberfw
