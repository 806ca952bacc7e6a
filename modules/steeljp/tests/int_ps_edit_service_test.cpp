// The module's internal-points edit service, made through the registered module: the interval
// pictures of kinds 7 and 8 from the module's bitmaps, their coefficient pairs, the hand-over
// of bitmaps to the host's editor, modes and owner.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/objects/host_object.h"
#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/com/comptr.h"
#include "platform/testing/bitmap_ids.h"
#include "platform/ui/gdi.h"

namespace steeljp_test {
namespace {

using bitmaptest::ResourceId;
using platform::ComPtr;

// Kinds 7 and 8 list 19083 to 19094 in pairs; 19093 is not among the module's bitmaps, so
// positions 0..9 load and the list counts 11: five choices.
constexpr LONG kChoices = 5;
constexpr int kLoadedPerList = 10;

// Creates the service through COM for every test and counts GDI objects around its lifetime. A
// test that takes bitmaps from the service must delete them itself, or the count in TearDown
// fails.
class IntPsEditService : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // Registration has to come before CoCreateInstance, which finds the service by its class
        // id.
        ASSERT_EQ(registerServer_(), S_OK);
        // Counted after the base set-up and the registration but before the service exists, so the
        // difference in TearDown belongs to the service and to what the test took from it.
        objectsBefore_ = platform::ui::GdiObjectCount();
        ASSERT_EQ(CoCreateInstance(steeljp::CLSID_NormIntPsEditService, nullptr, CLSCTX_INPROC_SERVER,
                                   IQDsnIntPsEditService::iid, service_.OutVoid()),
                  S_OK);
    }
    void TearDown() override
    {
        // The service has to go before the count, since it deletes the bitmaps it still holds only
        // when it is destroyed.
        service_.Reset();
        EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore_) << "bitmaps left behind";
        ModuleTest::TearDown();
    }

    // Both bitmaps belong to the caller afterwards and outlive the service, so the caller has to
    // delete them.
    std::pair<HBITMAP, HBITMAP> Take(LONG which, LONG index)
    {
        HBITMAP first, second;
        EXPECT_EQ(service_->GetInterval(which, index, &first, &second, nullptr, nullptr), S_OK);
        return {first, second};
    }

    ComPtr<IQDsnIntPsEditService> service_;
    std::size_t objectsBefore_ = 0;
};

TEST_F(IntPsEditService, EveryListOffersTheFiveLoadedChoices)
{
    // All pictures are loaded when the service is created, before any is asked for: four lists of
    // 10 bitmaps make 40 new objects.
    EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore_ + 4 * kLoadedPerList);
    for (LONG which = 1; which <= 4; ++which) {
        SCOPED_TRACE(::testing::Message() << "list " << which);
        LONG count = 0;
        ASSERT_EQ(service_->GetIntervalCount(which, &count), S_OK);
        EXPECT_EQ(count, kChoices);
        for (LONG index = 1; index <= kChoices; ++index) {
            HBITMAP first, second;
            LONG width = 0, height = 0;
            ASSERT_EQ(service_->GetInterval(which, index, &first, &second, &width, &height), S_OK);
            // Choices count from 1 and take two consecutive ids each: choice 1 gives 19083 and
            // 19084, choice 5 gives 19091 and 19092.
            EXPECT_EQ(ResourceId(first), 19083 + 2 * (index - 1)) << index;
            EXPECT_EQ(ResourceId(second), 19084 + 2 * (index - 1)) << index;
            EXPECT_EQ(width, 30);
            EXPECT_EQ(height, 30);
            // The pictures were handed over by GetInterval, so the service no longer deletes them.
            DeleteObject(first);
            DeleteObject(second);
        }
        HBITMAP first, second;
        // Choice 6 would need 19093 and 19094, and without the first of them the pair is not
        // offered.
        EXPECT_EQ(service_->GetInterval(which, kChoices + 1, &first, &second, nullptr, nullptr), E_FAIL);
        EXPECT_EQ(service_->GetInterval(which, 0, &first, &second, nullptr, nullptr), E_FAIL);
    }
}

// The pairs of the kinds 7 and 8 list: 1.0, 1.0 | 0.7, 1.0 | 0.7, 0.7 | 0.7, 2.0 | 0.7, 2.0 | 1.0, 2.0;
// the sixth choice has no complete pictures here.
TEST_F(IntPsEditService, CoefficientPairsOfEachChoice)
{
    // Choices 4 and 5 carry the same pair, so a choice cannot be told from its coefficients alone;
    // its pictures differ.
    const std::pair<double, double> expected[kChoices] = {{1.0, 1.0}, {0.7, 1.0}, {0.7, 0.7}, {0.7, 2.0}, {0.7, 2.0}};
    for (LONG which = 1; which <= 4; ++which) {
        for (LONG index = 1; index <= kChoices; ++index) {
            double first = 0.0, second = 0.0;
            ASSERT_EQ(service_->GetIntervalData(which, index, &first, &second), S_OK);
            EXPECT_EQ((std::pair{first, second}), expected[index - 1]) << which << " " << index;
        }
        double first = 0.0, second = 0.0;
        // The coefficients follow the same limits as the pictures: the table's sixth pair, 1.0 and
        // 2.0, is not reachable while its choice lacks a picture.
        EXPECT_EQ(service_->GetIntervalData(which, kChoices + 1, &first, &second), E_FAIL);
        EXPECT_EQ(service_->GetIntervalData(which, 0, &first, &second), E_FAIL);
        EXPECT_EQ(service_->GetIntervalData(which, -1, &first, &second), E_FAIL);
    }
}

// The host's editor takes the pictures it shows; the service deletes the rest when it goes.
TEST_F(IntPsEditService, HandedOverBitmapsOutliveTheService)
{
    // The first two bitmaps are taken inside an editor run and the next two directly from another
    // list, so both ways of handing over are covered.
    auto editor = host::CreateHostObject<host::PointsEditor>();
    std::vector<HBITMAP> taken;
    editor->SetTool([&](LONG list, LONG, IQDsnIntPsEditService* service, host::PointsEditor&) {
        HBITMAP first, second;
        const HRESULT hr = service->GetInterval(list, 2, &first, &second, nullptr, nullptr);
        taken = {first, second};
        return hr;
    });
    ASSERT_EQ(editor->Run(3, 1, service_.Get()), S_OK);
    const auto [first, second] = Take(1, 5);
    taken.push_back(first);
    taken.push_back(second);

    service_.Reset();

    // Of the 40 bitmaps loaded, the 36 not taken went with the service and the four taken remain.
    EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore_ + 4);
    std::vector<int> ids;
    for (HBITMAP bitmap : taken) ids.push_back(ResourceId(bitmap));
    // Choice 2 gives 19085 and 19086, choice 5 gives 19091 and 19092; reading the ids also shows
    // that the handles still refer to the right pictures.
    EXPECT_EQ(ids, (std::vector<int>{19085, 19086, 19091, 19092}));
    // Deleting them here brings the object count back to its starting value for TearDown.
    for (HBITMAP bitmap : taken) EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(IntPsEditService, ModesStartAtOneAndOwnerIsKept)
{
    LONG value = -1;
    for (LONG which = 1; which <= 4; ++which) {
        ASSERT_EQ(service_->GetMode(which, &value), S_OK);
        EXPECT_EQ(value, 1) << which;
    }
    ASSERT_EQ(service_->PutMode(3, 7), S_OK);
    ASSERT_EQ(service_->GetMode(3, &value), S_OK);
    // Each list keeps its own mode: setting list 3 to 7 leaves list 4 at 1.
    EXPECT_EQ(value, 7);
    ASSERT_EQ(service_->GetMode(4, &value), S_OK);
    EXPECT_EQ(value, 1);
    ASSERT_EQ(service_->GetOwner(&value), S_OK);
    EXPECT_EQ(value, 0);
    ASSERT_EQ(service_->PutOwner(1203), S_OK);
    ASSERT_EQ(service_->GetOwner(&value), S_OK);
    EXPECT_EQ(value, 1203);
}

TEST_F(IntPsEditService, ListOutsideOneToFourFails)
{
    // The values sit on either side of the valid lists 1 to 4, plus a negative one; each method
    // that takes a list number has to refuse them.
    for (LONG which : {0, 5, -1}) {
        LONG value = 0;
        HBITMAP first, second;
        double a = 0.0, b = 0.0;
        EXPECT_EQ(service_->PutMode(which, 2), E_FAIL) << which;
        EXPECT_EQ(service_->GetMode(which, &value), E_FAIL) << which;
        EXPECT_EQ(service_->GetIntervalCount(which, &value), E_FAIL) << which;
        EXPECT_EQ(service_->GetInterval(which, 1, &first, &second, nullptr, nullptr), E_FAIL) << which;
        EXPECT_EQ(service_->GetIntervalData(which, 1, &a, &b), E_FAIL) << which;
    }
}

// A null out pointer hands nothing over: TearDown finds every bitmap deleted with the service.
TEST_F(IntPsEditService, NullOutPointersGiveEPointer)
{
    LONG value = 0;
    HBITMAP bitmap;
    double coefficient = 0.0;
    EXPECT_EQ(service_->GetMode(1, nullptr), E_POINTER);
    EXPECT_EQ(service_->GetIntervalCount(1, nullptr), E_POINTER);
    // Only the two bitmap pointers are required. Width and height may be null, as the other tests
    // pass them.
    EXPECT_EQ(service_->GetInterval(1, 1, nullptr, &bitmap, &value, &value), E_POINTER);
    EXPECT_EQ(service_->GetInterval(1, 1, &bitmap, nullptr, &value, &value), E_POINTER);
    EXPECT_EQ(service_->GetIntervalData(1, 1, nullptr, &coefficient), E_POINTER);
    EXPECT_EQ(service_->GetIntervalData(1, 1, &coefficient, nullptr), E_POINTER);
    EXPECT_EQ(service_->GetOwner(nullptr), E_POINTER);
}

}  // namespace
}  // namespace steeljp_test
