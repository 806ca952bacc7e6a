// The committed moment-factor tables: the values the check's rules print, the bounds, the x of
// every record and the symmetry of the psi = -1 row.
#include "modules/steelnl/checklib/ltb_tables/moment_factor_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace nenlib {
namespace {

// The values the check's rules print, one set per table. Rows: psi = 1, 0.5, 0, -0.5, -1.
struct PrintedValues {
    // Becomes the last part of each test's name, so GoogleTest needs it unique and limited to
    // letters, digits and underscores.
    const char* name;
    const MomentFactorTable* table;
    double endMomentsC1[kMomentFactorRows];  // x = -1 and 1, C2 = 0
    double spanLoadC1, spanLoadC2;           // x = 0, every row
    double halfC1[kMomentFactorRows];        // x = 0.5
    double halfC2[kMomentFactorRows];
    double opposingC1, opposingC2;           // x = -0.5, psi = 1
};

const PrintedValues kUniform = {"Uniform", &UniformLoadFactorTable,
                                {1.0, 1.3155, 1.8027, 2.3, 2.3}, 1.1295, 0.4615,
                                {1.0655, 1.0817, 1.1172, 1.1781, 1.2700},
                                {0.2179, 0.2500, 0.2897, 0.3395, 0.3989}, 2.3, 1.6};
const PrintedValues kPoint = {"Point", &PointLoadFactorTable,
                              {1.0, 1.3155, 1.8027, 2.3, 2.3}, 1.3569, 0.5515,
                              {1.1644, 1.1870, 1.2067, 1.2148, 1.1907},
                              {0.2378, 0.2761, 0.3256, 0.3878, 0.4676}, 2.3, 1.0486};

// Column c holds x = (c - 100) / 100, so x = -0.5 sits in column 50 and x = 0.5 in column 150.
constexpr int kColumnMinusOne = 0;
constexpr int kColumnMinusHalf = 50;
constexpr int kColumnZero = 100;
constexpr int kColumnHalf = 150;
constexpr int kColumnOne = 200;

// The parameter carries a pointer to the table, so copying a PrintedValues does not copy the
// table's records.
class BothTables : public testing::TestWithParam<PrintedValues> {
protected:
    const MomentFactorTable& table() const { return *GetParam().table; }
};

// At x = -1 and x = 1 the span load has no share, so both edge columns hold the same C1 and a zero
// C2. The comparisons are exact: a stored factor must be the same number as the literal, without a
// tolerance.
TEST_P(BothTables, EndMomentsAlone) {
    for (int r = 0; r < kMomentFactorRows; ++r) {
        for (int c : {kColumnMinusOne, kColumnOne}) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            EXPECT_EQ(table()[r][c].C1, GetParam().endMomentsC1[r]);
            EXPECT_EQ(table()[r][c].C2, 0.0);
        }
    }
}

// Without end moments psi has no influence, so the five rows must agree in the middle column.
TEST_P(BothTables, SpanLoadAlone) {
    for (int r = 0; r < kMomentFactorRows; ++r) {
        EXPECT_EQ(table()[r][kColumnZero].C1, GetParam().spanLoadC1) << "row " << r;
        EXPECT_EQ(table()[r][kColumnZero].C2, GetParam().spanLoadC2) << "row " << r;
    }
}

TEST_P(BothTables, EndMomentEqualToTheSpanMoment) {
    for (int r = 0; r < kMomentFactorRows; ++r) {
        EXPECT_EQ(table()[r][kColumnHalf].C1, GetParam().halfC1[r]) << "row " << r;
        EXPECT_EQ(table()[r][kColumnHalf].C2, GetParam().halfC2[r]) << "row " << r;
    }
}

// Only row 0 (psi = 1) is compared here; the other rows of this column are covered by the bounds
// alone.
TEST_P(BothTables, EndMomentsAgainstTheLoad) {
    EXPECT_EQ(table()[0][kColumnMinusHalf].C1, GetParam().opposingC1);
    EXPECT_EQ(table()[0][kColumnMinusHalf].C2, GetParam().opposingC2);
}

// The limits are inclusive because the tables reach them: the uniform table holds C1 = 2.3 and C2
// = 1.6 at x = -0.5, psi = 1. A NaN fails as well, since its comparisons are false.
TEST_P(BothTables, FactorsWithinBounds) {
    for (int r = 0; r < kMomentFactorRows; ++r) {
        for (int c = 0; c < kMomentFactorColumns; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            EXPECT_GE(table()[r][c].C1, 1.0);
            EXPECT_LE(table()[r][c].C1, 2.3);
            EXPECT_GE(table()[r][c].C2, 0.0);
            EXPECT_LE(table()[r][c].C2, 1.6);
        }
    }
}

// LookupMomentFactors derives the column from x but interpolates with the stored x, so index and
// record must agree. Column 0 gives -1.0 and column 150 gives 0.5.
TEST_P(BothTables, XOfTheColumn) {
    for (int r = 0; r < kMomentFactorRows; ++r)
        for (int c = 0; c < kMomentFactorColumns; ++c)
            EXPECT_EQ(table()[r][c].x, (c - 100) / 100.0) << "row " << r << " column " << c;
}

// psi = -1: the diagram for -x is the mirror image of that for x.
TEST_P(BothTables, OppositeEndMomentsRowSymmetricAboutZero) {
    // Row r stands for psi = 1 - 0.5 r, so row 4 is psi = -1.
    const auto& row = table()[4];
    // Column c mirrors to 200 - c, for example 50 (x = -0.5) to 150 (x = 0.5). The middle column
    // is its own mirror and is left out.
    for (int c = 0; c < kColumnZero; ++c) {
        SCOPED_TRACE(testing::Message() << "column " << c);
        EXPECT_EQ(row[c].C1, row[kColumnOne - c].C1);
        EXPECT_EQ(row[c].C2, row[kColumnOne - c].C2);
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, BothTables, testing::Values(kUniform, kPoint),
                         [](const testing::TestParamInfo<PrintedValues>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace nenlib
