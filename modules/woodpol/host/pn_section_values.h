// A section value of woodpol at a relative position along its member: of a tapered member,
// between its end sections (the host's view 4) and its mid-span section (view 3); of a
// prismatic one, the section's own value wherever asked.
#pragma once

#include "common/codefw/int_data.h"

namespace woodpol {

// The value of section property `id` at relative position x (0 to 1), symmetric about mid-span.
// Without a bound section, or when the host cannot say whether the section is tapered or give
// its end value, the error flag of `data` is set (section, id) and the answer is 0.0; an id
// outside the vocabulary answers 0.0 without a call.
double GetTaperedSectionValue(codefw::INT_Data& data, double x, int id);

}  // namespace woodpol
