// The deflection a check holds once the initial deflection (precamber) is added to the governing
// sum: the magnitude the limit L / n is held against.
#pragma once

#include <cmath>
#include <string>

namespace timbercommon {

// |governing + initial|. A sum some combination could not give its value (unfounded) to which no
// combination read whole gave a term (0, no case text) has no part computed: it holds 0 and no
// initial deflection, so that its check is not checkable; a precamber alone is no deflection.
inline double DeflectionWithInitial(double governing, double initial, const std::string& text, bool unfounded)
{
    if (unfounded && governing == 0.0 && text.empty()) return 0.0;
    return std::fabs(governing + initial);
}

}  // namespace timbercommon
