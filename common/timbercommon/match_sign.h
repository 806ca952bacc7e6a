// The sign test of the timber checks' force patterns: one pattern character against one value,
// with magnitudes at or below the zero tolerance counting as zero, so that every number falls in
// exactly one of zero, negative and positive (a value that is no number in none).
#pragma once

namespace timbercommon {

inline constexpr double kZeroTolerance = 1e-12;

// A length of the input (m) above the zero tolerance: 1e-13 m is none.
constexpr bool IsInputLength(double value) { return value > kZeroTolerance; }

// Pattern characters: 0 zero, '-' negative, '+' positive, 'x' either sign but not zero.
inline constexpr char kPatternZero = 0;
inline constexpr char kPatternNegative = '-';
inline constexpr char kPatternPositive = '+';
inline constexpr char kPatternNonZero = 'x';

// True when value matches the pattern character; any other character never matches.
constexpr bool MatchSign(double value, char pattern)
{
    switch (pattern) {
    case kPatternZero: return value >= -kZeroTolerance && value <= kZeroTolerance;
    case kPatternNegative: return value < -kZeroTolerance;
    case kPatternPositive: return value > kZeroTolerance;
    case kPatternNonZero: return value < -kZeroTolerance || value > kZeroTolerance;
    default: return false;
    }
}

}  // namespace timbercommon
