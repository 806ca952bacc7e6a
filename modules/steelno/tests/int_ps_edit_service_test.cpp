// The module's internal-points edit service, made through the registered module: its four lists
// from picture kinds 5, 5, 6 and 6, each with four layouts, their pictures and interval pairs.
#include <utility>

#include <gtest/gtest.h>

#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/steelno/steelno_classes.h"
#include "modules/steelno/tests/module_fixture.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"
#include "platform/testing/bitmap_ids.h"

namespace steelno_test {
namespace {

using bitmaptest::ResourceId;
using platform::ComPtr;

constexpr LONG kLayouts = 4;

// Layout i shows ids 10009 + 2i and 10010 + 2i.
constexpr std::pair<int, int> kLayoutIds[kLayouts] = {{10009, 10010}, {10011, 10012}, {10013, 10014}, {10015, 10016}};
// The coefficient list 1.0, 1.0, 0.7, 0.7, 0.7, 1.0, 0.7, 2.0 taken in pairs.
constexpr std::pair<double, double> kLayoutIntervals[kLayouts] = {{1.0, 1.0}, {0.7, 0.7}, {0.7, 1.0}, {0.7, 2.0}};

class SteelnoPointsEditService : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        ASSERT_EQ(registerServer_(), S_OK);
        ASSERT_EQ(CoCreateInstance(steelno::CLSID_NormIntPsEditService, nullptr, CLSCTX_INPROC_SERVER,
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

TEST_F(SteelnoPointsEditService, EveryListOffersTheFourLayoutsWithPicturesAndIntervals)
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
            DeleteObject(first);
            DeleteObject(second);
            double low = 0.0, high = 0.0;
            ASSERT_EQ(service_->GetIntervalData(which, index, &low, &high), S_OK);
            EXPECT_EQ((std::pair{low, high}), kLayoutIntervals[index - 1]) << index;
        }
        double low = 0.0, high = 0.0;
        EXPECT_EQ(service_->GetIntervalData(which, kLayouts + 1, &low, &high), E_FAIL);
    }
}

}  // namespace
}  // namespace steelno_test
