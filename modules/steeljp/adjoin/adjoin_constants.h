// Constants of the buckling length factor from adjoining members.
#pragma once

namespace steeljp {

// A length or second moment counts only above this.
inline constexpr double kStiffnessTolerance = 1e-7;
// Comparisons of directions and stiffnesses; a divisor at or below it takes a defined path.
inline constexpr double kComparisonTolerance = 1e-12;
// A further element keeps the direction of a perpendicular or parallel member within this
// angle (degrees), and that of an oblique member within the wider one.
inline constexpr double kAngleTolerance = 15.0;
inline constexpr double kObliqueAngleTolerance = 30.0;

// End stiffness ratios: beam stiffness over column stiffness at an end.
inline constexpr double kPinnedRatio = 0.0;
inline constexpr double kFixedRatio = 1000.0;
// The charts read ratios inside (0, 1000): the floor, and the ceilings of the column (first)
// and the row (second) argument.
inline constexpr double kRatioFloor = 0.0001;
inline constexpr double kColumnRatioCeiling = 999.9999;
inline constexpr double kRowRatioCeiling = 999.999;

// Stiffness coefficient of an adjoining column (4EI/L).
inline constexpr double kColumnFactor = 4.0;

// Far-end codes of EndRestraintFactor.
inline constexpr short kFarEndFree = 0;
inline constexpr short kFarEndPinned = 1;
inline constexpr short kFarEndFixed = 2;
inline constexpr short kFarEndBySway = 4;  // 6EI/L when the frame sways, 2EI/L when braced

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

}  // namespace steeljp
