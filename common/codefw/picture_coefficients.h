// The coefficient of each choice of a picture kind (kinds 0, 3, 7 and 8), ended by the
// largest double, which is never an entry. Kinds 7 and 8 share one list with two entries a
// choice, at 2i and 2i + 1.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/com/types.h"

namespace codefw {

inline constexpr double kCoefficientEnd = std::numeric_limits<double>::max();

// Markers among the entries; callers never store them as factors.
inline constexpr double kCoefficientNoFixedFactor = -1.0;                            // kind 0
inline constexpr double kCoefficientUserFactor = std::numeric_limits<double>::lowest();  // kind 3
inline constexpr double kCoefficientUnbounded = std::bit_cast<double>(std::uint64_t{0x7E45798EE2308C39});
inline constexpr double kCoefficientInternalPoints = -1e12;                          // kind 3

// Null for a kind without list.
const double* PictureCoefficientList(int kind);

// The coefficient of a choice: 1.0 for a kind without list or an index outside it. Without the
// raw flag, a lateral-buckling length entry of -1e11 also reads as 1.0.
double PictureCoefficient(int kind, SHORT index, bool raw);

// The markers of the lists, which a caller never keeps as a factor.
bool IsCoefficientMarker(double value);

}  // namespace codefw
