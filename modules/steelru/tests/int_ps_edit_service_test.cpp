// The module's internal-points edit service, made through the registered module: its four lists
// from picture kinds 6, 6, 7 and 7, each with six layouts, their pictures and interval pairs.
#include <gtest/gtest.h>

#include <utility>

#include "common/codefw/testing/points_edit_service_test.h"
#include "modules/steelru/steelru_classes.h"
#include "modules/steelru/tests/module_fixture.h"

namespace steelru_test {
namespace {

constexpr LONG kLayouts = 6;

// Layout i shows ids 2i and 2i + 1 of 19009..19018, 19021, 19022.
constexpr std::pair<int, int> kLayoutIds[kLayouts] = {
    {19009, 19010}, {19011, 19012}, {19013, 19014}, {19015, 19016}, {19017, 19018}, {19021, 19022}};
// The list's coefficients taken in pairs.
constexpr std::pair<double, double> kLayoutIntervals[kLayouts] = {
    {1.0, 1.0}, {0.7, 1.0}, {0.7, 0.7}, {0.7, 2.0}, {0.7, 2.0}, {1.0, 2.0}};

using SteelruPointsEditor = codefwtest::PointsEditServiceTest<ModuleTest, steelru::CLSID_NormIntPsEditService>;

TEST_F(SteelruPointsEditor, EveryListOffersTheSixLayoutsWithTheirPictures)
{
    codefwtest::ExpectLayoutPictures(*service_.Get(), kLayoutIds);
}

TEST_F(SteelruPointsEditor, IntervalPairsOfEachLayout)
{
    codefwtest::ExpectLayoutIntervals(*service_.Get(), kLayoutIntervals);
}

TEST_F(SteelruPointsEditor, ModesStartAtOne)
{
    for (LONG which = 1; which <= 4; ++which) {
        LONG mode = -1;
        ASSERT_EQ(service_->GetMode(which, &mode), S_OK);
        EXPECT_EQ(mode, 1) << which;
    }
}

}  // namespace
}  // namespace steelru_test
