// steelru's coefficient lists as the picture tables give them to the dialogs and to the
// definition object's Save.
#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "common/moduleui/picture_table.h"

namespace {

using moduleui::PictureTable;

constexpr double kLowest = std::numeric_limits<double>::lowest();

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

struct CoefficientCase {
    int kind;
    SHORT index;
    double expected;
};

class SteelruCoefficient : public ::testing::TestWithParam<CoefficientCase> {};

std::string Signed(int value) { return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value); }

std::string CaseName(const ::testing::TestParamInfo<CoefficientCase>& info)
{
    return "Kind" + Signed(info.param.kind) + "Index" + Signed(info.param.index);
}

// The entries as listed, bit for bit; the same with and without the raw flag.
TEST_P(SteelruCoefficient, EntryOfTheList)
{
    const CoefficientCase& c = GetParam();
    EXPECT_EQ(Bits(PictureTable::Coefficient(c.kind, c.index)), Bits(c.expected));
    EXPECT_EQ(Bits(PictureTable::Coefficient(c.kind, c.index, true)), Bits(c.expected));
}

// One factor per buckling case; -1.0 where the case fixes none (8, 9, 10, 14).
INSTANTIATE_TEST_SUITE_P(Buckling, SteelruCoefficient, ::testing::Values(
    CoefficientCase{0, 0, 1.0}, CoefficientCase{0, 1, 0.7}, CoefficientCase{0, 2, 0.5}, CoefficientCase{0, 3, 2.0},
    CoefficientCase{0, 4, 1.0}, CoefficientCase{0, 5, 2.0}, CoefficientCase{0, 6, 0.725}, CoefficientCase{0, 7, 1.12},
    CoefficientCase{0, 8, -1.0}, CoefficientCase{0, 9, -1.0}, CoefficientCase{0, 10, -1.0},
    CoefficientCase{0, 11, 0.85}, CoefficientCase{0, 12, 0.75}, CoefficientCase{0, 13, 1.0},
    CoefficientCase{0, 14, -1.0}, CoefficientCase{0, 15, 1.0}), CaseName);

// The flange cases: the plain factor, then the markers of the typed factor, the unbounded length
// and the length from the internal points.
INSTANTIATE_TEST_SUITE_P(FlangeLength, SteelruCoefficient, ::testing::Values(
    CoefficientCase{2, 0, 1.0}, CoefficientCase{2, 1, kLowest},
    CoefficientCase{2, 2, std::numeric_limits<double>::max() / 1e8}, CoefficientCase{2, 3, -1e12}), CaseName);

// Two per layout, layout i at 2i and 2i + 1; kinds 6 and 7 share the list.
INSTANTIATE_TEST_SUITE_P(PointLayouts, SteelruCoefficient, ::testing::Values(
    CoefficientCase{6, 0, 1.0}, CoefficientCase{6, 1, 1.0}, CoefficientCase{6, 2, 0.7}, CoefficientCase{6, 3, 1.0},
    CoefficientCase{6, 4, 0.7}, CoefficientCase{6, 5, 0.7}, CoefficientCase{6, 6, 0.7}, CoefficientCase{6, 7, 2.0},
    CoefficientCase{6, 8, 0.7}, CoefficientCase{6, 9, 2.0}, CoefficientCase{6, 10, 1.0}, CoefficientCase{6, 11, 2.0},
    CoefficientCase{7, 0, 1.0}, CoefficientCase{7, 3, 1.0}, CoefficientCase{7, 6, 0.7}, CoefficientCase{7, 7, 2.0},
    CoefficientCase{7, 11, 2.0}), CaseName);

// Past the end of a list, before its start and kinds without list: 1.0.
INSTANTIATE_TEST_SUITE_P(OutsideTheLists, SteelruCoefficient, ::testing::Values(
    CoefficientCase{0, 16, 1.0}, CoefficientCase{0, -1, 1.0}, CoefficientCase{0, 1000, 1.0},
    CoefficientCase{2, 4, 1.0}, CoefficientCase{2, -1, 1.0}, CoefficientCase{6, 12, 1.0},
    CoefficientCase{7, -32768, 1.0}, CoefficientCase{1, 0, 1.0}, CoefficientCase{1, 5, 1.0},
    CoefficientCase{3, 0, 1.0}, CoefficientCase{4, 1, 1.0}, CoefficientCase{5, 0, 1.0}, CoefficientCase{8, 0, 1.0},
    CoefficientCase{9, 0, 1.0}, CoefficientCase{-1, 0, 1.0}), CaseName);

}  // namespace
