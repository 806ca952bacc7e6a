// The committed table source is what the generator writes now.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/ltb_tables/generator/moment_factor_generator.h"
#include "modules/steelnl/checklib/ltb_tables/moment_factor_tables.h"

namespace nenlib::ltbgen {
namespace {

// Compares exactly, so the smallest drift in a generated value fails. EXPECT rather than ASSERT
// lets the loop go on and report every differing record.
void ExpectSameTable(const GeneratedTable& generated, const MomentFactorTable& committed) {
    for (int r = 0; r < kMomentFactorRows; ++r) {
        for (int c = 0; c < kMomentFactorColumns; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            EXPECT_EQ(generated[r][c].x, committed[r][c].x);
            EXPECT_EQ(generated[r][c].C1, committed[r][c].C1);
            EXPECT_EQ(generated[r][c].C2, committed[r][c].C2);
        }
    }
}

TEST(TableRegeneration, CommittedTablesEqualTheGenerator) {
    // One generator run yields both tables.
    const GeneratedTables tables = GenerateMomentFactorTables();
    {
        // The trace lasts until the end of its block, so a mismatch inside ExpectSameTable is
        // reported with the load it belongs to.
        SCOPED_TRACE("uniform load");
        ExpectSameTable(tables.uniform, UniformLoadFactorTable);
    }
    {
        SCOPED_TRACE("point load");
        ExpectSameTable(tables.point, PointLoadFactorTable);
    }
}

}  // namespace
}  // namespace nenlib::ltbgen
