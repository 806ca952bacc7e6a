// steeljp's coefficient lists as the picture catalogue gives them to the dialogs.
#include <bit>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "common/moduleui/picture_table.h"

namespace {

using moduleui::PictureTable;

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

struct CoefficientCase {
    int kind;
    SHORT index;
    double expected;
};

class PlainCoefficient : public ::testing::TestWithParam<CoefficientCase> {};

// Entries of the coefficient lists, read off the table; the same with and without raw.
TEST_P(PlainCoefficient, EntryOfTheList)
{
    const CoefficientCase& c = GetParam();
    EXPECT_EQ(Bits(PictureTable::Coefficient(c.kind, c.index)), Bits(c.expected));
    EXPECT_EQ(Bits(PictureTable::Coefficient(c.kind, c.index, true)), Bits(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Buckling, PlainCoefficient, ::testing::Values(
    CoefficientCase{0, 0, 1.0}, CoefficientCase{0, 1, 0.5}, CoefficientCase{0, 2, 0.7},
    CoefficientCase{0, 3, 1.0}, CoefficientCase{0, 4, 2.0}, CoefficientCase{0, 5, -1.0},
    CoefficientCase{0, 9, -1.0}, CoefficientCase{0, 10, 1.0}, CoefficientCase{0, 12, 1.0},
    CoefficientCase{0, 13, -1.0}, CoefficientCase{0, 14, 1.0}));

INSTANTIATE_TEST_SUITE_P(LatBuckLength, PlainCoefficient, ::testing::Values(
    CoefficientCase{3, 0, 1.0}, CoefficientCase{3, 1, 0.7}, CoefficientCase{3, 2, 0.5}, CoefficientCase{3, 3, 2.0},
    CoefficientCase{3, 4, -1.7976931348623157e308},  // the choice whose factor the user types
    CoefficientCase{3, 5, std::bit_cast<double>(std::uint64_t{0x7E45798EE2308C39})},
    // -1e12 is not the -1e11 that reads as 1.0
    CoefficientCase{3, 6, -1e12}));

// Two per choice: choice i at 2i and 2i + 1; kinds 7 and 8 share the list.
INSTANTIATE_TEST_SUITE_P(PointLayouts, PlainCoefficient, ::testing::Values(
    CoefficientCase{7, 0, 1.0}, CoefficientCase{7, 1, 1.0}, CoefficientCase{7, 2, 0.7}, CoefficientCase{7, 3, 1.0},
    CoefficientCase{7, 4, 0.7}, CoefficientCase{7, 5, 0.7}, CoefficientCase{7, 6, 0.7}, CoefficientCase{7, 7, 2.0},
    CoefficientCase{8, 8, 0.7}, CoefficientCase{8, 9, 2.0}, CoefficientCase{8, 10, 1.0}, CoefficientCase{8, 11, 2.0}));

// Outside a list, past its end (the terminator is no entry) and kinds without list: 1.0.
INSTANTIATE_TEST_SUITE_P(OutsideTheLists, PlainCoefficient, ::testing::Values(
    CoefficientCase{0, 15, 1.0}, CoefficientCase{0, -1, 1.0}, CoefficientCase{0, 1000, 1.0},
    CoefficientCase{3, 7, 1.0}, CoefficientCase{7, 12, 1.0}, CoefficientCase{8, -32768, 1.0},
    CoefficientCase{2, 0, 1.0}, CoefficientCase{1, 0, 1.0}, CoefficientCase{4, 0, 1.0}, CoefficientCase{5, 1, 1.0},
    CoefficientCase{6, 0, 1.0}, CoefficientCase{9, 0, 1.0}, CoefficientCase{10, 0, 1.0}, CoefficientCase{-1, 0, 1.0}));

TEST(Coefficient, LowestDoubleIsTheUserFactorMarker)
{
    EXPECT_EQ(PictureTable::Coefficient(3, 4, false), std::numeric_limits<double>::lowest());
    EXPECT_EQ(PictureTable::Coefficient(3, 4, true), std::numeric_limits<double>::lowest());
}

}  // namespace
