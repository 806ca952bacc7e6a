// The plate model (plate_model.h) describes a section from every piece and spot it is given, or
// from none: past its room it gives no properties, never a section of fewer pieces.
#include "host/codecheck/read/plate_model.h"

#include <optional>

#include <gtest/gtest.h>

namespace plate_model_test {

using codecheck::PlateModel;
using codecheck::PlateProperties;

// Squares 10 × 10 mm side by side along y: n of them have an area of n·1e-4 m². Spots of 1e-6 m²
// at their middles add n·1e-6 m².
void AddSquares(PlateModel& model, int count)
{
    for (int i = 0; i < count; ++i) model.Add({0.01 * i, 0.01 * (i + 1), 0.0, 0.01});
}

void AddSpots(PlateModel& model, int count)
{
    for (int i = 0; i < count; ++i) model.AddSpot({0.01 * i + 0.005, 0.005, 1e-6});
}

TEST(PlateModel, ItsRoomIsFortyPiecesAndSixteenSpots)
{
    PlateModel full;
    AddSquares(full, 40);
    AddSpots(full, 16);
    const std::optional<PlateProperties> p = full.Properties();
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->area, 40 * 1e-4 + 16 * 1e-6, 1e-12);  // 0.004016 m²
    // A piece of no width or depth, or a spot of no area, takes no room.
    full.Add({0.0, 0.0, 0.0, 0.01});
    full.AddSpot({0.0, 0.0, 0.0});
    EXPECT_TRUE(full.Properties().has_value());
    EXPECT_FALSE(full.Overflowed());

    PlateModel onePieceMore;
    AddSquares(onePieceMore, 41);
    EXPECT_FALSE(onePieceMore.Properties().has_value());
    EXPECT_TRUE(onePieceMore.Overflowed());

    PlateModel oneSpotMore;
    AddSquares(oneSpotMore, 1);
    AddSpots(oneSpotMore, 17);
    EXPECT_FALSE(oneSpotMore.Properties().has_value());
}

}  // namespace plate_model_test
