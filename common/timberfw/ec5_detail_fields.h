// The input of the detailed checks by the names of its fields, as a host hands it over without the
// dialog (hostapi/refhost/detailed_checks.h): the fields of woodeu's pages, and why a check could
// not be evaluated, in the language library's words.
#pragma once

#include <vector>

#include "common/modulecore/detailed_input.h"
#include "common/timberfw/ec5_detail_input.h"
#include "common/timberfw/ec5_detail_results.h"

namespace timberfw {

using EC5_DetailField = modulecore::DetailInputField<EC5_DetailInput>;

// The fields of the framework's pages: "compression" (a, l, l1, F), "openings" (positionMode,
// positions, sizes) and "notch" (case, x, slopeLength, he), each part's name its switch.
std::vector<EC5_DetailField> Ec5DetailFields();

// The text of the language library that says why; 0 for kNone.
UINT DetailReasonText(EC5_DetailReason reason);

// The names of the parts of the input, as the fields and the reasons name them.
inline constexpr const char* kDetailPartCompression = "compression";
inline constexpr const char* kDetailPartOpenings = "openings";
inline constexpr const char* kDetailPartNotch = "notch";

}  // namespace timberfw
