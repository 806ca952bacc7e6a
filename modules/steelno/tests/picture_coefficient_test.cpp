// steelno's coefficient lists as the picture tables give them to the dialogs, the definition
// object and the points editor.
#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "common/moduleui/picture_table.h"

namespace {

using moduleui::PictureTable;

constexpr double kUserValue = std::numeric_limits<double>::lowest();

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

struct CoefficientCase {
    int kind;
    SHORT index;
    double expected;
};

class SteelnoCoefficient : public ::testing::TestWithParam<CoefficientCase> {};

std::string Signed(int value) { return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value); }

std::string CaseName(const ::testing::TestParamInfo<CoefficientCase>& info)
{
    return "Kind" + Signed(info.param.kind) + "Index" + Signed(info.param.index);
}

// The entries as listed, bit for bit; the raw flag changes none of them (no -1e11 entry).
TEST_P(SteelnoCoefficient, EntryOfTheList)
{
    const CoefficientCase& c = GetParam();
    EXPECT_EQ(Bits(PictureTable::Coefficient(c.kind, c.index)), Bits(c.expected));
    EXPECT_EQ(Bits(PictureTable::Coefficient(c.kind, c.index, true)), Bits(c.expected));
}

// The factor of each buckling type 0..13; -1.0 where adjoining members give it (4..8, 12).
INSTANTIATE_TEST_SUITE_P(Buckling, SteelnoCoefficient, ::testing::Values(
    CoefficientCase{0, 0, 1.0}, CoefficientCase{0, 1, 0.5}, CoefficientCase{0, 2, 0.7}, CoefficientCase{0, 3, 2.0},
    CoefficientCase{0, 4, -1.0}, CoefficientCase{0, 5, -1.0}, CoefficientCase{0, 6, -1.0},
    CoefficientCase{0, 7, -1.0}, CoefficientCase{0, 8, -1.0}, CoefficientCase{0, 9, 0.9},
    CoefficientCase{0, 10, 0.8}, CoefficientCase{0, 11, 1.0}, CoefficientCase{0, 12, -1.0},
    CoefficientCase{0, 13, 1.0}), CaseName);

// The flange types: three factors, the typed factor, the unbounded length, the bracing points.
INSTANTIATE_TEST_SUITE_P(FlangeLength, SteelnoCoefficient, ::testing::Values(
    CoefficientCase{2, 0, 2.0}, CoefficientCase{2, 1, 1.0}, CoefficientCase{2, 2, 0.5},
    CoefficientCase{2, 3, kUserValue}, CoefficientCase{2, 4, 1.7976931348623156e300},
    CoefficientCase{2, 5, -1e12}), CaseName);

// The value of each load level; levels 1 and 3 are typed.
INSTANTIATE_TEST_SUITE_P(LoadLevel, SteelnoCoefficient, ::testing::Values(
    CoefficientCase{4, 0, 1.0}, CoefficientCase{4, 1, kUserValue}, CoefficientCase{4, 2, 0.0},
    CoefficientCase{4, 3, kUserValue}, CoefficientCase{4, 4, -1.0}), CaseName);

// Two per point layout, layout i at 2i and 2i + 1; kinds 5 and 6 share the list.
INSTANTIATE_TEST_SUITE_P(PointLayouts, SteelnoCoefficient, ::testing::Values(
    CoefficientCase{5, 0, 1.0}, CoefficientCase{5, 1, 1.0}, CoefficientCase{5, 2, 0.7}, CoefficientCase{5, 3, 0.7},
    CoefficientCase{5, 4, 0.7}, CoefficientCase{5, 5, 1.0}, CoefficientCase{5, 6, 0.7}, CoefficientCase{5, 7, 2.0},
    CoefficientCase{6, 0, 1.0}, CoefficientCase{6, 3, 0.7}, CoefficientCase{6, 7, 2.0}), CaseName);

// Past the end of a list, before its start, and the kinds without list (1, 3, 7, above 6): 1.0.
INSTANTIATE_TEST_SUITE_P(OutsideTheLists, SteelnoCoefficient, ::testing::Values(
    CoefficientCase{0, 14, 1.0}, CoefficientCase{0, -1, 1.0}, CoefficientCase{0, 1000, 1.0},
    CoefficientCase{2, 6, 1.0}, CoefficientCase{4, 5, 1.0}, CoefficientCase{5, 8, 1.0},
    CoefficientCase{6, -32768, 1.0}, CoefficientCase{1, 0, 1.0}, CoefficientCase{1, 1, 1.0},
    CoefficientCase{3, 2, 1.0}, CoefficientCase{7, 0, 1.0}, CoefficientCase{8, 0, 1.0},
    CoefficientCase{-1, 0, 1.0}), CaseName);

}  // namespace
