// The module's own units of framework B.
#include "common/timberfw/builtin_units.h"

#include <gtest/gtest.h>

namespace {

// Base units to display units: 0.25 m is 25 cm (kind 1 and 7 alike), 2.4e7 Pa is 24 MPa.
TEST(BuiltinUnitsTest, FactorsAndTextsByKind)
{
    const struct {
        LONG kind;
        double factor;
        const char* label;
    } cases[] = {
        {1, 100.0, "cm"}, {2, 1e4, "cm2"}, {3, 1e6, "cm3"},     {4, 1e8, "cm4"},  {5, 1.0, "m"},
        {6, 0.001, "kN"}, {7, 100.0, "cm"}, {8, 0.001, "kN*m"}, {9, 1e-6, "MPa"}, {10, 1.0, ""},
        {0, 1.0, ""},     {11, 1.0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timberfw::UnitFactorBuiltin(c.kind), c.factor) << c.kind;
        EXPECT_EQ(timberfw::UnitLabelBuiltin(c.kind), c.label) << c.kind;
    }
    EXPECT_DOUBLE_EQ(0.25 * timberfw::UnitFactorBuiltin(1), 25.0);
    EXPECT_DOUBLE_EQ(2.4e7 * timberfw::UnitFactorBuiltin(9), 24.0);
}

TEST(BuiltinUnitsTest, TheTableHoldsKindsOneToTen)
{
    const auto table = timberfw::BuiltinUnitTable();
    ASSERT_EQ(table.size(), 10u);
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].kind, static_cast<LONG>(i + 1));
}

}  // namespace
