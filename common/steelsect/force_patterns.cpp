#include "common/steelsect/force_patterns.h"

namespace steelsect {
namespace {

constexpr char kZero = codefw::kSignZero;

// My, Mz, N by force case.
constexpr codefw::ForcePatternRow kForcePatternRows[] = {
    {kZero, kZero, '-'},  // 0 pure tension
    {'x', kZero, kZero},  // 1 My
    {kZero, 'x', kZero},  // 2 Mz
    {'x', 'x', kZero},    // 3 My and Mz
    {kZero, kZero, '+'},  // 4 pure compression
    {'x', kZero, 'x'},    // 5 N and My
    {kZero, 'x', 'x'},    // 6 N and Mz
    {'x', 'x', 'x'},      // 7 N, My and Mz
};

constexpr double kForceTolerance = 1e-6;

constexpr codefw::ForcePatternTable kForcePatternTable{kForcePatternRows, kForceTolerance};

}  // namespace

const codefw::ForcePatternTable& ForcePatterns()
{
    return kForcePatternTable;
}

SHORT MatchForcePattern(double My, double Mz, double N)
{
    return codefw::MatchForcePattern(kForcePatternTable, My, Mz, N);
}

}  // namespace steelsect
