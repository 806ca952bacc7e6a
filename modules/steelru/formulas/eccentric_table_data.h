/*
 * Declares the axes and row-by-row values of the phi_e and m_ef tables. The lookups search the
 * axes by bisection, so their values must ascend.
 */
#pragma once

#include <cstddef>

namespace steelru::formulas {

constexpr std::size_t kPhiERowCount = 21;
constexpr std::size_t kPhiEColumnCount = 26;
extern const double kPhiERows[kPhiERowCount];
extern const double kPhiEColumns[kPhiEColumnCount];
extern const double kPhiEValues[kPhiERowCount * kPhiEColumnCount];

constexpr std::size_t kMefTableCount = 4;
constexpr std::size_t kMefRowCount = 7;
constexpr std::size_t kMefColumnCount = 11;
extern const double kMefRows[kMefRowCount];
extern const double kMefColumns[kMefColumnCount];
// The first index 0 to 3 stands for end-moment ratio -1, -0.5, 0 and 0.5.
extern const double kMefValues[kMefTableCount][kMefRowCount * kMefColumnCount];

}  // namespace steelru::formulas
