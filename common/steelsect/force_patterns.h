// The force case of a point from the signs of My, Mz and N: the rows shared by the NS and the BS
// checks (case 0 pure tension, 1 My, 2 Mz, 3 My and Mz, 4 pure compression, 5 N and My, 6 N and
// Mz, 7 N, My and Mz; 8 when no row matches: no force at all, as every other set of signs has
// its row).
#pragma once

#include "common/codefw/calc/force_pattern.h"

namespace steelsect {

// The eight rows; a force counts as zero at or within 1e-6.
const codefw::ForcePatternTable& ForcePatterns();

// The force case 0..8 of the forces.
SHORT MatchForcePattern(double My, double Mz, double N);

}  // namespace steelsect
