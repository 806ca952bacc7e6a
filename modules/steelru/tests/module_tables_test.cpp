// steelru's tables as its module definition hands them to the framework: the factors the
// definition object's Save takes from the buckling and flange-length cases, and the kinds the
// points editor shows.
#include <optional>

#include <gtest/gtest.h>

#include "common/codefw/code_module.h"
#include "common/codefw/picture_coefficients.h"

namespace {

// A case's coefficient becomes the stored factor only when it is a factor: above 0 for a
// buckling case, and never one of the markers.
std::optional<double> BucklingFactorTaken(SHORT type)
{
    const codefw::PictureCoefficients& table = codefw::ThisModuleDefinition().pictureCoefficients;
    const double f = codefw::PictureCoefficient(table, table.bucklingKind, type, false);
    if (f > 0.0 && !codefw::IsCoefficientMarker(f)) return f;
    return std::nullopt;
}

std::optional<double> FlangeFactorTaken(SHORT type)
{
    const codefw::PictureCoefficients& table = codefw::ThisModuleDefinition().pictureCoefficients;
    const double f = codefw::PictureCoefficient(table, table.flangeLengthKind, type, true);
    if (!codefw::IsCoefficientMarker(f)) return f;
    return std::nullopt;
}

// CoefY and CoefZ after Save by buckling type: types 8, 9, 10 (adjoining members) and 14 (from
// the frame) keep the stored factor.
TEST(SteelruTables, BucklingFactorsSaveTakesByType)
{
    const std::optional<double> expected[] = {1.0,          0.7,          0.5,  2.0,  1.0,  2.0, 0.725, 1.12,
                                              std::nullopt, std::nullopt, std::nullopt, 0.85, 0.75, 1.0, std::nullopt, 1.0};
    for (SHORT type = 0; type < 16; ++type) EXPECT_EQ(BucklingFactorTaken(type), expected[type]) << type;
}

// Flange type 0 gives 1.0; 1 (typed factor), 2 (unbounded) and 3 (from the points) keep theirs.
TEST(SteelruTables, FlangeFactorsSaveTakesByType)
{
    const std::optional<double> expected[] = {1.0, std::nullopt, std::nullopt, std::nullopt};
    for (SHORT type = 0; type < 4; ++type) EXPECT_EQ(FlangeFactorTaken(type), expected[type]) << type;
}

TEST(SteelruTables, PointsEditorShowsKindsSixAndSeven)
{
    const codefw::PointsEditProfile* profile = codefw::ThisModuleDefinition().dialogProfiles.pointsEdit;
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->axisKind, 6);
    EXPECT_EQ(profile->flangeKind, 7);
}

}  // namespace
