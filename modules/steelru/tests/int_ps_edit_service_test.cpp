// The module's internal-points edit service, made through the registered module: its four lists
// from picture kinds 6, 6, 7 and 7, each with six layouts, their pictures and interval pairs.
#include <gtest/gtest.h>

#include <utility>

#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/steelru/steelru_classes.h"
#include "modules/steelru/tests/module_fixture.h"
#include "platform/com/comptr.h"
#include "platform/testing/bitmap_ids.h"

namespace steelru_test {
namespace {

using bitmaptest::ResourceId;
using platform::ComPtr;

constexpr LONG kLayouts = 6;

// Layout i shows ids 2i and 2i + 1 of 19009..19018, 19021, 19022.
constexpr std::pair<int, int> kLayoutIds[kLayouts] = {
    {19009, 19010}, {19011, 19012}, {19013, 19014}, {19015, 19016}, {19017, 19018}, {19021, 19022}};
// The list's coefficients taken in pairs.
constexpr std::pair<double, double> kLayoutIntervals[kLayouts] = {
    {1.0, 1.0}, {0.7, 1.0}, {0.7, 0.7}, {0.7, 2.0}, {0.7, 2.0}, {1.0, 2.0}};

class SteelruPointsEditor : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        ASSERT_EQ(registerServer_(), S_OK);
        ASSERT_EQ(CoCreateInstance(steelru::CLSID_NormIntPsEditService, nullptr, CLSCTX_INPROC_SERVER,
                                   IQDsnIntPsEditService::iid, service_.OutVoid()),
                  S_OK);
    }
    void TearDown() override
    {
        service_.Reset();
        ModuleTest::TearDown();
    }

    ComPtr<IQDsnIntPsEditService> service_;
};

TEST_F(SteelruPointsEditor, EveryListOffersTheSixLayoutsWithTheirPictures)
{
    for (LONG which = 1; which <= 4; ++which) {
        SCOPED_TRACE(::testing::Message() << "list " << which);
        LONG count = 0;
        ASSERT_EQ(service_->GetIntervalCount(which, &count), S_OK);
        EXPECT_EQ(count, kLayouts);
        for (LONG index = 1; index <= kLayouts; ++index) {
            HBITMAP first, second;
            LONG width = 0, height = 0;
            ASSERT_EQ(service_->GetInterval(which, index, &first, &second, &width, &height), S_OK);
            EXPECT_EQ((std::pair{ResourceId(first), ResourceId(second)}), kLayoutIds[index - 1]) << index;
            EXPECT_EQ(width, 30);
            EXPECT_EQ(height, 30);
            DeleteObject(first);
            DeleteObject(second);
        }
        HBITMAP first, second;
        EXPECT_EQ(service_->GetInterval(which, kLayouts + 1, &first, &second, nullptr, nullptr), E_FAIL);
    }
}

TEST_F(SteelruPointsEditor, IntervalPairsOfEachLayout)
{
    for (LONG which = 1; which <= 4; ++which) {
        for (LONG index = 1; index <= kLayouts; ++index) {
            double first = 0.0, second = 0.0;
            ASSERT_EQ(service_->GetIntervalData(which, index, &first, &second), S_OK);
            EXPECT_EQ((std::pair{first, second}), kLayoutIntervals[index - 1]) << which << " " << index;
        }
        double first = 0.0, second = 0.0;
        EXPECT_EQ(service_->GetIntervalData(which, kLayouts + 1, &first, &second), E_FAIL) << which;
    }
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
