// How dsn.dll writes a value for the user: significant digits by the kind of value.
#pragma once

#include <string>

#include "platform/com/types.h"

namespace host::dsn {

// The significant digits shown for a precision of UNIT_ToUser::Format.
int SignificantDigits(SHORT precision);

// The value rounded to that many significant digits, in fixed notation ("C" locale): trailing
// zeros kept, every digit of the whole part kept, at most kMaxDecimals decimals; no sign when
// it rounds to zero; "?" when not finite.
std::string FormatSignificant(double value, int digits);

inline constexpr int kMaxDecimals = 12;

// The value with decimals (0 to kMaxDecimals) digits after the point, correctly rounded, as
// std::to_chars writes it in fixed notation ("%.*f" in the "C" locale); the value is finite.
std::string FixedText(double value, int decimals);

}  // namespace host::dsn
