// Constants of the buckling length factor from adjoining members.
#pragma once

namespace codefw {

// A length or second moment counts only above this.
inline constexpr double kStiffnessTolerance = 1e-7;
// Comparisons of directions and stiffnesses; a divisor at or below it takes a defined path.
inline constexpr double kComparisonTolerance = 1e-12;
// A further element keeps the direction of a perpendicular or parallel member within this
// angle (degrees), and that of an oblique member within the wider one.
inline constexpr double kAngleTolerance = 15.0;
inline constexpr double kObliqueAngleTolerance = 30.0;

// End stiffness ratio of a pinned end: no beam stiffness.
inline constexpr double kPinnedRatio = 0.0;
// The charts read ratios inside (0, 1000): a ratio from 1000 up reads as a fixed end; the
// floor, and the ceilings of the column (first) and the row (second) argument.
inline constexpr double kChartFixedRatio = 1000.0;
inline constexpr double kRatioFloor = 0.0001;
inline constexpr double kColumnRatioCeiling = 999.9999;
inline constexpr double kRowRatioCeiling = 999.999;

// Codes of the host model.
inline constexpr int kReleased = 1;        // release code of a hinged end
inline constexpr int kSupportNone = 0;     // support code of a free node
inline constexpr int kSupportFixed = 2;    // support code of a fixed node (others are pinned)
inline constexpr int kEndFixityFixed = 2;  // end condition of a fixed far end of an element

// Runs of consecutive elements of equal scaled stiffness that one adjoining member keeps.
inline constexpr int kMaxStiffnessGroups = 10;

// Factor when the member's own geometry cannot be resolved; also the table's sway value
// of a member that is a mechanism.
inline constexpr double kUnresolvedFactor = 100.0;

}  // namespace codefw
