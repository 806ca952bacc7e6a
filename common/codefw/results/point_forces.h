// The internal forces at the host's current point as a results object reads them, by the value
// ids 0 to 4 that every framework-A module's value table gives them: N (positive in
// compression), My, Mz, Vy, Vz. Each asks the host at every call.
#pragma once

#include "common/codefw/results/tab_record.h"

namespace codefw::point_forces {

inline constexpr unsigned kForceValueN = 0;
inline constexpr unsigned kForceValueMy = 1;
inline constexpr unsigned kForceValueMz = 2;
inline constexpr unsigned kForceValueVy = 3;
inline constexpr unsigned kForceValueVz = 4;

inline double AxialForce(TAB_Record& results) { return results.GetValue(kForceValueN); }
inline double MomentY(TAB_Record& results) { return results.GetValue(kForceValueMy); }
inline double MomentZ(TAB_Record& results) { return results.GetValue(kForceValueMz); }
inline double ShearY(TAB_Record& results) { return results.GetValue(kForceValueVy); }
inline double ShearZ(TAB_Record& results) { return results.GetValue(kForceValueVz); }

}  // namespace codefw::point_forces
