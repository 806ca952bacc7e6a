// The test executable stands in for a module: its identity names the executable's own file and
// the picture catalogue below, and a fixture gives it a few of the pictures for the length of a
// test.
#pragma once

#include <array>

#include <gtest/gtest.h>

#include "common/moduleui/picture_catalog.h"
#include "platform/resources/resources.h"
#include "platform/testing/bitmap_ids.h"
#include "platform/ui/gdi.h"

namespace moduleui::testing {

// Kind 0: fifteen choices in five columns, the thirteenth (positions 24 and 25) the pair of
// kind 2's second choice. Kind 2: two choices in one column. Kind 6: two choices. Kind 9: the
// no-choice picture, for stored choices of 1000 or more.
inline constexpr SHORT kTestKind0[] = {29000, 29001, 29002, 29003, 29004, 29005, 29006, 29007, 29008, 29009,
                                       29010, 29011, 29012, 29013, 29014, 29015, 29016, 29017, 29018, 29019,
                                       29020, 29021, 29022, 29023, 19033, 19034, 29026, 29027, 29028, 29029, -5};
inline constexpr SHORT kTestKind2[] = {19053, 19054, 19033, 19034, -1};
inline constexpr SHORT kTestKind6[] = {11187, 11186, 19071, 19072, -1};
inline constexpr SHORT kTestKind9[] = {11178, 11179, -1};
inline constexpr std::array<const SHORT*, 10> kTestIdLists = {
    kTestKind0, nullptr, kTestKind2, nullptr, nullptr, nullptr, kTestKind6, nullptr, nullptr, kTestKind9};

// Kind, index and the raw flag read off the answer: kind + index / 100, negated when raw.
inline double TestCoefficient(int kind, SHORT index, bool raw)
{
    const double value = kind + index / 100.0;
    return raw ? -value : value;
}

inline constexpr PictureCatalog kTestPictures{
    .idLists = kTestIdLists,
    .coefficient = &TestCoefficient,
    .noChoiceKind = 9,
    .noChoiceIndex = 1000,
};

// Missing on purpose: 19054 (kind 2, position 1) and the pictures of kind 0 but the pair it
// shares with kind 2.
inline constexpr const char* kPictureScript = "RESOURCE-SCRIPT 1\n"
                                              "BITMAP 19053 \"type 0\" 30 20\n"
                                              "BITMAP 19033 \"type 1\" 10 50\n"
                                              "BITMAP 19034 \"type 1 selected\" 40 12\n"
                                              "BITMAP 11187 \"load 0\" 16 16\n"
                                              "BITMAP 11186 \"load 0 selected\" 16 16\n"
                                              "BITMAP 19071 \"load 1\" 16 16\n"
                                              "BITMAP 19072 \"load 1 selected\" 16 16\n";

class PictureModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        self_ = GetModuleHandle(nullptr);
        ASSERT_NE(self_, nullptr);
        ASSERT_TRUE(platform::resources::RegisterModuleResources(self_, kPictureScript));
        objectsBefore_ = platform::ui::GdiObjectCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore_) << "bitmaps left behind";
        platform::resources::UnregisterModuleResources(self_);
    }

    HMODULE self_ = nullptr;
    std::size_t objectsBefore_ = 0;
};

// The resource ids of the bitmaps, 0 for a null handle.
using bitmaptest::DeleteAll;
using bitmaptest::ResourceIds;

}  // namespace moduleui::testing
