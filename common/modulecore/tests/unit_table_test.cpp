#include "common/modulecore/unit_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using modulecore::FindUnit;
using modulecore::UnitTableEntry;

TEST(UnitTable, AKindOutsideTheTableHasNoNameAndFactorOne)
{
    constexpr UnitTableEntry kTable[] = {{3, "a", 2.0}, {5, "b", 0.5}, {3, "later", 9.0}};
    EXPECT_EQ(std::string(FindUnit(kTable, 3).name), "a");  // the first row of a kind
    EXPECT_EQ(FindUnit(kTable, 5).factor, 0.5);
    const UnitTableEntry none = FindUnit(kTable, 4);
    EXPECT_EQ(none.kind, 4);
    EXPECT_EQ(std::string(none.name), "");
    EXPECT_EQ(none.factor, 1.0);
}

// The code object's table covers kinds 1 to 9; kind 1 reports the factor of kind 2 and kind 7
// the name of kind 1 (the code object's tests hold every row).
TEST(UnitTable, TheCodeUnitTableKeepsItsTwoCentimetres)
{
    ASSERT_EQ(modulecore::CodeUnitTable().size(), 9u);
    EXPECT_EQ(FindUnit(modulecore::CodeUnitTable(), 1).factor, 10000.0);
    EXPECT_EQ(std::string(FindUnit(modulecore::CodeUnitTable(), 7).name), "cm");
    EXPECT_EQ(FindUnit(modulecore::CodeUnitTable(), 7).factor, 100.0);
}

}  // namespace
