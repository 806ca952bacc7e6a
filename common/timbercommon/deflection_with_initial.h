// The deflection a check holds once the initial deflection (precamber) is added to the governing
// sum: the magnitude the limit L / n is held against. The values, the lines and the case texts of
// every timber module ask these two whether a sum holds it.
#pragma once

#include <cmath>
#include <string>

namespace timbercommon {

// Whether a load case reached the governing sum: a value, or a case that governs it. A sum no term
// reached (0 and no case text: permanent cases only under an instantaneous check, a direction
// every case leaves at 0) is no deflection, whatever the set could read, and a precamber alone is
// none either.
inline bool SumReached(double governing, const std::string& text) { return governing != 0.0 || !text.empty(); }

// |governing + initial| of a sum a load case reached; 0 of one none reached.
inline double DeflectionWithInitial(double governing, double initial, const std::string& text)
{
    return SumReached(governing, text) ? std::fabs(governing + initial) : 0.0;
}

}  // namespace timbercommon
