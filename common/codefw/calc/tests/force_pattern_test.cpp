// The force-pattern engine over a module's rows and tolerance: the sign codes at the tolerance (a
// magnitude at it is zero, so no value falls between the classes), the first matching row, and
// the row count when none matches. A made-up table of three rows within 1e-6.
#include <gtest/gtest.h>

#include "common/codefw/calc/force_pattern.h"

namespace force_pattern_test {
namespace {

using codefw::kSignZero;
using codefw::MatchForcePattern;
using codefw::MatchSign;

constexpr codefw::ForcePatternRow kRows[] = {
    {kSignZero, kSignZero, '+'},  // 0: compression alone
    {'x', kSignZero, 'x'},        // 1: My with N
    {'x', 'x', 'x'},              // 2: everything
};
constexpr codefw::ForcePatternTable kTable{.rows = kRows, .tolerance = 1e-6};

TEST(ForcePattern, SignCodesAtTheTolerance)
{
    const struct {
        double x;
        char code;
        SHORT match;
    } cases[] = {
        {0.0, kSignZero, 1},    {0.99e-6, kSignZero, 1},  {-0.99e-6, kSignZero, 1}, {1e-6, kSignZero, 1},
        {-1e-6, kSignZero, 1},  {1.01e-6, kSignZero, 0},  {-1.01e-6, kSignZero, 0}, {1.01e-6, '+', 1},
        {1e-6, '+', 0},         {-1.01e-6, '+', 0},       {-1.01e-6, '-', 1},       {-1e-6, '-', 0},
        {1.01e-6, '-', 0},      {1.01e-6, 'x', 1},        {-1.01e-6, 'x', 1},       {1e-6, 'x', 0},
        {5.0, 'y', 0},          {0.0, 'y', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " '" << c.code << "'");
        EXPECT_EQ(MatchSign(c.x, c.code, kTable.tolerance), c.match);
    }
}

TEST(ForcePattern, FirstMatchingRowOrTheRowCount)
{
    const struct {
        double My, Mz, N;
        SHORT row;
    } cases[] = {
        {0.0, 0.0, 10.0, 0},
        {2.0, 0.0, -10.0, 1},
        {2.0, 0.0, 10.0, 1},   // rows 1 and 2 do not both match; 1 is the only one
        {2.0, -3.0, 10.0, 2},
        {0.0, 0.0, -10.0, 3},  // tension alone: no row
        {0.0, 0.0, 0.0, 3},
        {2.0, 0.0, 1e-6, 3},   // N at the tolerance is zero, which row 1's 'x' does not take
        {0.0, 0.0, 1e-6, 3},   // nor row 0's '+'
        {0.0, 0.0, 1.01e-6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.My << ", " << c.Mz << ", " << c.N);
        EXPECT_EQ(MatchForcePattern(kTable, c.My, c.Mz, c.N), c.row);
    }
    // Rows are tried in order: a table whose first row matches everything answers 0.
    constexpr codefw::ForcePatternRow anyFirst[] = {{'x', 'x', 'x'}, {'x', 'x', 'x'}};
    EXPECT_EQ(MatchForcePattern({.rows = anyFirst, .tolerance = 1e-6}, 1.0, 1.0, 1.0), 0);
    EXPECT_EQ(MatchForcePattern({}, 1.0, 1.0, 1.0), 0);
}

}  // namespace
}  // namespace force_pattern_test
