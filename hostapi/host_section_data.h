// The host's cross-section of one member. Bound to a member calculation (IQDsnMembCalc slot 14)
// and a member results object, which the module calls; the host keeps it alive while bound.
// Every slot returns an HRESULT; negative is failure. Dimensions in m and their powers.
#pragma once

#include "platform/com/unknown.h"

struct HostSectionData : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{BE2CF801-3D99-46FB-BC2E-FF8F4E01001D}");
    using base_interface = IDispatch;

    // 7: the host's shape index of the section (1 to 103).
    virtual HRESULT GetShapeIndex(LONG* index) = 0;
    virtual HRESULT Reserved8() = 0;
    virtual HRESULT Reserved9() = 0;
    virtual HRESULT Reserved10() = 0;
    // 11: 0 for a constant section, nonzero for a variable (tapered) one; timber modules read 1.
    virtual HRESULT GetSectionKind(LONG* kind) = 0;
    virtual HRESULT Reserved12() = 0;
    virtual HRESULT Reserved13() = 0;
    // 14: a section property by host property code; mode 1 is the constant section (the section
    // at the point), modes 2 to 7 the host's views of a variable section: of a tapered member, 3
    // the section at mid-span and 4 the end sections. Timber modules call the mode a direction.
    virtual HRESULT GetProperty(LONG mode, LONG code, double* value) = 0;

protected:
    ~HostSectionData() = default;
};
