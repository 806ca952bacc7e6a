// The bay of a built-up column's connections that holds a point: the length between the
// connections on either side of it.
#pragma once

#include <vector>

namespace timbercommon {

// The connections' positions (relative to the member length, or in length units) split the
// multiplier into bays; a bay ends at the first connection at or after the point x (relative) and
// starts at the connection stored before it; past the last connection the bay runs to the end.
// Not a built-up column, no connections, or positions in length units on a member without
// length: one bay, the multiplier itself.
double ConnectorBay(const std::vector<double>& positions, double multiplier, bool builtUp, bool relative,
                    double memberLength, double x);

}  // namespace timbercommon
