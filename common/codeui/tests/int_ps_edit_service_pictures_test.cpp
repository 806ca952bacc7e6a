// The internal-points edit service over a module that holds only some of the interval pictures:
// the test executable, standing in for the module, is given them for the length of a test.
#include <gtest/gtest.h>

#include <string>

#include "common/codeui/co_norm_int_ps_edit_service.h"
#include "platform/com/comptr.h"
#include "platform/resources/resources.h"
#include "platform/ui/gdi.h"

namespace {

using codeui::CoNormIntPsEditService;

// The first three axis and flange layouts; 19089 is missing, so the lists count 7.
constexpr const char* kThreeChoices = "RESOURCE-SCRIPT 1\n"
                                      "BITMAP 19083 \"points 1\" 30 30\n"
                                      "BITMAP 19084 \"points 1 selected\" 30 30\n"
                                      "BITMAP 19085 \"points 2\" 44 20\n"
                                      "BITMAP 19086 \"points 2 selected\" 30 30\n"
                                      "BITMAP 19087 \"points 3\" 30 30\n"
                                      "BITMAP 19088 \"points 3 selected\" 30 36\n";
// The first layout picture missing: nothing loads.
constexpr const char* kNoChoice = "RESOURCE-SCRIPT 1\n"
                                  "BITMAP 19084 \"points 1 selected\" 30 30\n";

class IntPsEditPictures : public ::testing::Test {
protected:
    void TearDown() override
    {
        service_.Reset();
        EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore_) << "bitmaps left behind";
        if (self_) platform::resources::UnregisterModuleResources(self_);
    }

    void Create(const char* script)
    {
        self_ = GetModuleHandle(nullptr);
        ASSERT_NE(self_, nullptr);
        ASSERT_TRUE(platform::resources::RegisterModuleResources(self_, script));
        objectsBefore_ = platform::ui::GdiObjectCount();
        ASSERT_EQ(platform::ComObject<CoNormIntPsEditService>::Create(nullptr, service_.Out()), S_OK);
    }

    HMODULE self_ = nullptr;
    std::size_t objectsBefore_ = 0;
    platform::ComPtr<IQDsnIntPsEditService> service_;
};

TEST_F(IntPsEditPictures, SixBitmapsOfferThreeChoices)
{
    Create(kThreeChoices);
    EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore_ + 4 * 6);
    for (LONG which = 1; which <= 4; ++which) {
        SCOPED_TRACE(::testing::Message() << "list " << which);
        LONG count = 0;
        ASSERT_EQ(service_->GetIntervalCount(which, &count), S_OK);
        EXPECT_EQ(count, 3);
        double first = 0.0, second = 0.0;
        EXPECT_EQ(service_->GetIntervalData(which, 3, &first, &second), S_OK);
        EXPECT_EQ(first, 0.3);  // the test module's third layout
        EXPECT_EQ(second, 0.6);
        EXPECT_EQ(service_->GetIntervalData(which, 4, &first, &second), E_FAIL);
        HBITMAP normal, selected;
        EXPECT_EQ(service_->GetInterval(which, 4, &normal, &selected, nullptr, nullptr), E_FAIL);
    }
}

// One size for every picture: the largest width and height among them.
TEST_F(IntPsEditPictures, SizeIsTheLargestAndHandedOverPicturesStay)
{
    Create(kThreeChoices);
    HBITMAP normal, selected;
    LONG width = 0, height = 0;
    ASSERT_EQ(service_->GetInterval(2, 3, &normal, &selected, &width, &height), S_OK);
    EXPECT_EQ(width, 44);
    EXPECT_EQ(height, 36);
    service_.Reset();
    EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore_ + 2);
    ASSERT_TRUE(platform::ui::BitmapResource(normal).has_value());
    EXPECT_EQ(platform::ui::BitmapResource(normal)->id, 19087);
    EXPECT_EQ(platform::ui::BitmapResource(selected)->id, 19088);
    DeleteObject(normal);
    DeleteObject(selected);
}

TEST_F(IntPsEditPictures, WithoutPicturesNoChoiceIsOffered)
{
    Create(kNoChoice);
    EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore_);
    LONG count = -1;
    ASSERT_EQ(service_->GetIntervalCount(1, &count), S_OK);
    EXPECT_EQ(count, 0);
    double first = 0.0, second = 0.0;
    EXPECT_EQ(service_->GetIntervalData(1, 1, &first, &second), E_FAIL);
}

}  // namespace
