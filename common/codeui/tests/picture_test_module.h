// The test executable stands in for a module: its identity names the executable's own file,
// and a fixture gives it a few of the pictures for the length of a test.
#pragma once

#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "platform/ui/gdi.h"

namespace codeui::testing {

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
inline std::vector<int> ResourceIds(const std::vector<HBITMAP>& bitmaps)
{
    std::vector<int> ids;
    for (HBITMAP bitmap : bitmaps) {
        const auto resource = platform::ui::BitmapResource(bitmap);
        ids.push_back(resource ? resource->id : 0);
    }
    return ids;
}

inline void DeleteAll(const std::vector<HBITMAP>& bitmaps)
{
    for (HBITMAP bitmap : bitmaps) {
        if (bitmap) DeleteObject(bitmap);
    }
}

}  // namespace codeui::testing
