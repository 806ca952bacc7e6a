// The moment factors C1 and C2 of lateral-torsional buckling for a span with end moments and a
// uniform load (UniformLoadFactorTable) or a central point load (PointLoadFactorTable).
// Row r holds the end-moment ratio psi = 1 - 0.5 r; column c holds x = (c - 100) / 100, where
// x = 8a / (8|a| + q l^2) or 4a / (4|a| + P l) and a is the larger end moment signed by the load:
// x = 0 is the span load alone, x = +-1 the end moments alone. The tables are generated
// (generator/moment_factor_generator.h); moment_factor_tables.cpp is not edited by hand.
#pragma once

namespace nenlib {

struct MomentFactorRecord {
    double x, C1, C2;
};

inline constexpr int kMomentFactorRows = 5;
inline constexpr int kMomentFactorColumns = 201;

using MomentFactorTable = MomentFactorRecord[kMomentFactorRows][kMomentFactorColumns];

extern const MomentFactorTable UniformLoadFactorTable;
extern const MomentFactorTable PointLoadFactorTable;

}  // namespace nenlib
