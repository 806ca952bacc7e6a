// The force case of a point: the first row of a module's table of sign codes that My, Mz and N
// all match.
#pragma once

#include <span>

#include "platform/com/types.h"

namespace codefw {

// Sign codes: zero matches |x| below the tolerance, '-' and '+' one side beyond it, 'x' either
// side beyond it; any other code never matches.
inline constexpr char kSignZero = 0;

// Whether a force of exactly the tolerance counts as zero or as no class at all.
enum class ZeroBound : unsigned char {
    kStrict,     // zero strictly below the tolerance; exactly the tolerance matches no code
    kInclusive,  // zero at or below the tolerance: every number matches zero or one side
};

struct ForcePatternRow {
    char my;
    char mz;
    char n;
};

struct ForcePatternTable {
    std::span<const ForcePatternRow> rows;  // the row index is the force case
    double tolerance = 0.0;                 // a force counts as zero strictly below it
    ZeroBound zero = ZeroBound::kStrict;    // or at or below it
};

// 1 when x matches the code within the tolerance, else 0.
inline SHORT MatchSign(double x, char code, double tolerance, ZeroBound bound = ZeroBound::kStrict)
{
    switch (code) {
    case kSignZero:
        if (bound == ZeroBound::kInclusive) return -tolerance <= x && x <= tolerance;
        return -tolerance < x && x < tolerance;
    case '-': return x < -tolerance;
    case '+': return x > tolerance;
    case 'x': return x < -tolerance || x > tolerance;
    default: return 0;
    }
}
// The index of the first row whose three codes all match; the row count when none does.
SHORT MatchForcePattern(const ForcePatternTable& table, double My, double Mz, double N);

}  // namespace codefw
