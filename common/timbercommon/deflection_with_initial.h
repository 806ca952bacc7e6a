// The deflection a check holds once the initial deflection (precamber) is added to the governing
// sum: the magnitude the limit L / n is held against. The values, the lines and the case texts of
// every timber module ask these two whether a sum holds it.
#pragma once

#include <cmath>
#include <optional>
#include <string>

namespace timbercommon {

// A sum below this share of its limit L / n is the noise of an analysis (a rounding of 1e-12 m, a
// case that barely touches the direction): no load case reached it.
inline constexpr double kNoiseShareOfLimit = 1e-6;

// Whether a load case reached the governing sum: a value, or a case that governs it, of at least
// the noise share of the check's limit L / n. A sum no term reached (0 and no case text: permanent
// cases only under an instantaneous check, a direction every case leaves at 0), or one only noise
// reached, is no deflection, whatever the set could read, and a precamber alone is none either.
// Without a limit (the check is then not checkable) any value or case text reaches it; a value
// that is no number always does, so that it stays not checkable.
inline bool SumReached(double governing, const std::string& text, std::optional<double> limit)
{
    if (limit && std::fabs(governing) < kNoiseShareOfLimit * *limit) return false;
    return governing != 0.0 || !text.empty();
}

// |governing + initial| of a sum a load case reached; 0 of one none reached.
inline double DeflectionWithInitial(double governing, double initial, const std::string& text,
                                    std::optional<double> limit)
{
    return SumReached(governing, text, limit) ? std::fabs(governing + initial) : 0.0;
}

}  // namespace timbercommon
