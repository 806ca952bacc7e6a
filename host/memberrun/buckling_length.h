// The buckling length about y that a point's check used, as the results items of its code show
// it: the length as defined (l,y) and the effective length (l,ky), and the factor between them.
#pragma once

#include <optional>
#include <string>

struct IQDsnMembRes;

namespace codecheck {

struct CodeReadings;

struct BucklingLength {
    std::string length;     // l,y with its unit, as the module shows it
    std::string effective;  // l,ky
    std::optional<double> factor;  // l,ky / l,y; none when either is not a number or l,y is 0
};

// None when the check did not buckle the member about y (the code's items are not present).
std::optional<BucklingLength> BucklingLengthAboutY(IQDsnMembRes* results, const CodeReadings& readings);

}  // namespace codecheck
