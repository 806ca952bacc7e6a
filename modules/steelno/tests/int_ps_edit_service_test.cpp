// The module's internal-points edit service, made through the registered module: its four lists
// from picture kinds 5, 5, 6 and 6, each with four layouts, their pictures and interval pairs.
#include <utility>

#include <gtest/gtest.h>

#include "common/codefw/testing/points_edit_service_test.h"
#include "modules/steelno/steelno_classes.h"
#include "modules/steelno/tests/module_fixture.h"

namespace steelno_test {
namespace {

constexpr LONG kLayouts = 4;

// Layout i shows ids 10009 + 2i and 10010 + 2i.
constexpr std::pair<int, int> kLayoutIds[kLayouts] = {{10009, 10010}, {10011, 10012}, {10013, 10014}, {10015, 10016}};
// The coefficient list 1.0, 1.0, 0.7, 0.7, 0.7, 1.0, 0.7, 2.0 taken in pairs.
constexpr std::pair<double, double> kLayoutIntervals[kLayouts] = {{1.0, 1.0}, {0.7, 0.7}, {0.7, 1.0}, {0.7, 2.0}};

using SteelnoPointsEditService = codefwtest::PointsEditServiceTest<ModuleTest, steelno::CLSID_NormIntPsEditService>;

TEST_F(SteelnoPointsEditService, EveryListOffersTheFourLayoutsWithPicturesAndIntervals)
{
    codefwtest::ExpectLayoutPictures(*service_.Get(), kLayoutIds);
    codefwtest::ExpectLayoutIntervals(*service_.Get(), kLayoutIntervals);
}

}  // namespace
}  // namespace steelno_test
