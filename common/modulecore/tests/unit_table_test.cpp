#include "common/modulecore/unit_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using modulecore::CodeUnitTable;
using modulecore::FindUnit;

TEST(CodeUnitTable, NamesAndFactorsByHostKind)
{
    const struct {
        LONG kind;
        const char* name;
        double factor;
    } cases[] = {
        {1, "cm", 10000.0},  // as kind 2, not 100: kept as the hosts know it
        {2, "cm2", 10000.0}, {3, "cm3", 1.0e6}, {4, "cm4", 1.0e8}, {5, "m", 1.0},
        {6, "kN", 0.001},    {7, "cm", 100.0},  {8, "kN*m", 0.001}, {9, "MPa", 1.0e-6},
        {0, "", 1.0},        {10, "", 1.0},     {-1, "", 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(FindUnit(CodeUnitTable(), c.kind).name), c.name) << c.kind;
        EXPECT_EQ(FindUnit(CodeUnitTable(), c.kind).factor, c.factor) << c.kind;
    }
}

}  // namespace
