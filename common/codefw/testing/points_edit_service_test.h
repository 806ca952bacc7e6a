// The internal-points edit service of a module loaded through its real file: the fixture that
// makes it through the registered module, and checks of the layouts its four lists offer.
#pragma once

#include <span>
#include <utility>

#include <gtest/gtest.h>

#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"
#include "platform/testing/bitmap_ids.h"

namespace codefwtest {

template <class ModuleTest, const CLSID& Clsid>
class PointsEditServiceTest : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        ASSERT_EQ(this->registerServer_(), S_OK);
        ASSERT_EQ(CoCreateInstance(Clsid, nullptr, CLSCTX_INPROC_SERVER, IQDsnIntPsEditService::iid,
                                   service_.OutVoid()),
                  S_OK);
    }
    void TearDown() override
    {
        service_.Reset();
        ModuleTest::TearDown();
    }

    platform::ComPtr<IQDsnIntPsEditService> service_;
};

// Each of the four lists counts the layouts and shows their two 30 x 30 pictures; none after them.
inline void ExpectLayoutPictures(IQDsnIntPsEditService& service, std::span<const std::pair<int, int>> ids)
{
    const LONG layouts = static_cast<LONG>(ids.size());
    for (LONG which = 1; which <= 4; ++which) {
        SCOPED_TRACE(::testing::Message() << "list " << which);
        LONG count = 0;
        ASSERT_EQ(service.GetIntervalCount(which, &count), S_OK);
        EXPECT_EQ(count, layouts);
        for (LONG index = 1; index <= layouts; ++index) {
            HBITMAP first, second;
            LONG width = 0, height = 0;
            ASSERT_EQ(service.GetInterval(which, index, &first, &second, &width, &height), S_OK);
            EXPECT_EQ((std::pair{bitmaptest::ResourceId(first), bitmaptest::ResourceId(second)}), ids[index - 1])
                << index;
            EXPECT_EQ(width, 30);
            EXPECT_EQ(height, 30);
            DeleteObject(first);
            DeleteObject(second);
        }
        HBITMAP first, second;
        EXPECT_EQ(service.GetInterval(which, layouts + 1, &first, &second, nullptr, nullptr), E_FAIL);
    }
}

// Each of the four lists gives the interval pair of every layout; none after them.
inline void ExpectLayoutIntervals(IQDsnIntPsEditService& service, std::span<const std::pair<double, double>> pairs)
{
    const LONG layouts = static_cast<LONG>(pairs.size());
    for (LONG which = 1; which <= 4; ++which) {
        for (LONG index = 1; index <= layouts; ++index) {
            double first = 0.0, second = 0.0;
            ASSERT_EQ(service.GetIntervalData(which, index, &first, &second), S_OK);
            EXPECT_EQ((std::pair{first, second}), pairs[index - 1]) << which << " " << index;
        }
        double first = 0.0, second = 0.0;
        EXPECT_EQ(service.GetIntervalData(which, layouts + 1, &first, &second), E_FAIL) << which;
    }
}

}  // namespace codefwtest
