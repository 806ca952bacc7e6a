// The force case of a point: the first row of a module's table of sign codes that My, Mz and N
// all match.
#pragma once

#include <span>

#include "platform/com/types.h"

namespace codefw {

// Sign codes: zero matches |x| at or below the tolerance, '-' and '+' one side beyond it, 'x'
// either side beyond it; any other code never matches. Every number but NaN falls in one class.
inline constexpr char kSignZero = 0;

struct ForcePatternRow {
    char my;
    char mz;
    char n;
};

struct ForcePatternTable {
    std::span<const ForcePatternRow> rows;  // the row index is the force case
    double tolerance = 0.0;                 // a force counts as zero at or below it
};

// 1 when x matches the code within the tolerance, else 0.
inline SHORT MatchSign(double x, char code, double tolerance)
{
    switch (code) {
    case kSignZero: return -tolerance <= x && x <= tolerance;
    case '-': return x < -tolerance;
    case '+': return x > tolerance;
    case 'x': return x < -tolerance || x > tolerance;
    default: return 0;
    }
}
// The index of the first row whose three codes all match; the row count when none does.
SHORT MatchForcePattern(const ForcePatternTable& table, double My, double Mz, double N);

}  // namespace codefw
