// steeluk's internal-points edit service, made through the registered module: its four lists from
// picture kinds 6, 6, 7 and 7, each with six segment types, their pictures and coefficient pairs.
#include <utility>

#include <gtest/gtest.h>

#include "common/codefw/testing/points_edit_service_test.h"
#include "modules/steeluk/steeluk_classes.h"
#include "modules/steeluk/tests/module_fixture.h"

namespace steeluk_test {
namespace {

constexpr LONG kSegmentTypes = 6;

// Segment type i shows ids 10009 + 2i and 10010 + 2i.
constexpr std::pair<int, int> kSegmentTypeIds[kSegmentTypes] = {{10009, 10010}, {10011, 10012}, {10013, 10014},
                                                                 {10015, 10016}, {10017, 10018}, {10019, 10020}};
// The coefficients 1.0, 1.0, 1.0, 0.85, 1.2, 0.85, 0.85, 0.85, 1.5, 0.85, 2.0, 0.85 taken in pairs.
constexpr std::pair<double, double> kSegmentTypePairs[kSegmentTypes] = {{1.0, 1.0},   {1.0, 0.85}, {1.2, 0.85},
                                                                        {0.85, 0.85}, {1.5, 0.85}, {2.0, 0.85}};

using UkPointsEditService = codefwtest::PointsEditServiceTest<ModuleTest, steeluk::CLSID_NormIntPsEditService>;

TEST_F(UkPointsEditService, EveryListOffersTheSixSegmentTypesWithPicturesAndPairs)
{
    codefwtest::ExpectLayoutPictures(*service_.Get(), kSegmentTypeIds);
    codefwtest::ExpectLayoutIntervals(*service_.Get(), kSegmentTypePairs);
}

}  // namespace
}  // namespace steeluk_test
