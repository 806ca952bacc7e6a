// Constants of the AIJ-ASD 05 checks. The checks compute in N, m, N·m and N/m²; a positive
// axial force or normal stress is compression.
#pragma once

namespace steeljp {

inline constexpr double kYoungModulus = 2.05e11;  // E, whatever the material
inline constexpr double kShearModulus = 7.9e10;   // G
inline constexpr double kPiSquared = 9.869604401089358;
inline constexpr double kPiFourth = 97.40909103400242;

// A force, moment or stress counts as present above this magnitude.
inline constexpr double kPresent = 1e-6;
// The force-sign patterns of the stress-state classification use a coarser tolerance.
inline constexpr double kSignTolerance = 1e-4;
// A divisor at or below this takes a defined path: zero demand gives 0, other demand makes
// the point not checkable.
inline constexpr double kMinDivisor = 1e-12;

// Long-term safety factor: ft = F / 1.5, and nu = 1.5 + (2/3)(lambda/Lambda)^2.
inline constexpr double kSafetyFactor = 1.5;

}  // namespace steeljp
