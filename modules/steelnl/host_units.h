// Factors from the host's units (m, kN, kN·m, kPa, kN/m³) to the check library's (mm, N, N·mm,
// N/mm², N/mm³); results go back by the same factors.
#pragma once

namespace host_units {

inline constexpr double kLength = 1e3;        // m -> mm
inline constexpr double kArea = 1e6;          // m² -> mm²
inline constexpr double kModulus = 1e9;       // m³ -> mm³
inline constexpr double kSecondMoment = 1e12; // m⁴ -> mm⁴
inline constexpr double kForce = 1e3;         // kN -> N
inline constexpr double kMoment = 1e6;        // kN·m -> N·mm
inline constexpr double kStress = 1e-3;       // kPa -> N/mm²
inline constexpr double kPascal = 1e3;        // kPa -> Pa, the base unit of a physical range
inline constexpr double kUnitWeight = 1e-6;   // kN/m³ -> N/mm³

}  // namespace host_units
