// A precamber value (m) of a definition's deflection checks, as the definition objects of both
// frameworks take it (check mode values 1 and 2).
#pragma once

#include "common/modulecore/out_value.h"
#include "common/modulecore/physical_range.h"
#include "platform/com/hresult.h"

namespace modulecore {

// E_FAIL without a field; a precamber beyond any length of a member was made up (2e12 m passed
// for a deflection of 2e15 mm) and is refused, E_INVALIDARG, nothing stored.
inline HRESULT PutPrecamber(double* field, double value)
{
    return field && !IsPhysicalMagnitude(value) ? E_INVALIDARG : PutField(field, value);
}

}  // namespace modulecore
