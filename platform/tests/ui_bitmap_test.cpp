/*
 * Checks bitmaps of the GDI layer from loading to deletion: LoadBitmap makes an object from a
 * module's resources, GetObject and BitmapResource describe it, and DeleteObject ends its handle.
 * The tests on the fixture load bitmap 201 of the executable through self_ and delete it again
 * themselves. Failing calls are checked by their answer and, in several tests, by the last error,
 * which is cleared first so that an old value cannot pass for a new one.
 */
#include <gtest/gtest.h>

#include "platform/tests/resources_executable_fixture.h"
#include "platform/ui/gdi.h"

namespace {

using BitmapTest = platform::resources::testing::ExecutableResources;

BITMAP Describe(HBITMAP bitmap)
{
    BITMAP info;
    // EXPECT rather than ASSERT, because a fatal gtest assertion can stand only in a function
    // returning void.
    EXPECT_EQ(GetObject(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    return info;
}

TEST_F(BitmapTest, LoadByTextOrNumberMakesNewObjects)
{
    // Later counts are compared with this one, so objects alive before the test do not matter.
    const std::size_t before = platform::ui::GdiObjectCount();
    HBITMAP byText = LoadBitmap(self_, "#201");
    HBITMAP byNumber = LoadBitmap(self_, MAKEINTRESOURCE(201));
    ASSERT_TRUE(byText);
    ASSERT_TRUE(byNumber);
    EXPECT_NE(byText, byNumber);
    EXPECT_EQ(platform::ui::GdiObjectCount(), before + 2);

    const BITMAP info = Describe(byText);
    EXPECT_EQ(info.bmWidth, 32);
    EXPECT_EQ(info.bmHeight, 24);
    EXPECT_EQ(info.bmWidthBytes, 16);  // 32 pixels of 4 bits
    EXPECT_EQ(info.bmBits, nullptr);
    const auto resource = platform::ui::BitmapResource(byNumber);
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->id, 201);
    EXPECT_EQ(resource->name, "I section");

    EXPECT_TRUE(DeleteObject(byText));
    EXPECT_TRUE(DeleteObject(byNumber));
    EXPECT_EQ(platform::ui::GdiObjectCount(), before);
}

TEST_F(BitmapTest, BitmapOutlivesTheResources)
{
    HBITMAP bitmap = LoadBitmap(self_, "#201");
    ASSERT_TRUE(bitmap);
    // The resources go before the bitmap is read, so the size and name below cannot depend on
    // their still being registered.
    platform::resources::UnregisterModuleResources(self_);
    EXPECT_EQ(Describe(bitmap).bmWidth, 32);
    EXPECT_EQ(platform::ui::BitmapResource(bitmap)->name, "I section");
    EXPECT_TRUE(DeleteObject(bitmap));
}

struct MissingBitmap {
    LPCSTR name;
    DWORD error;
};

class LoadBitmapMissing : public BitmapTest, public ::testing::WithParamInterface<MissingBitmap> {};

TEST_P(LoadBitmapMissing, AnswersNull)
{
    SetLastError(0);
    EXPECT_EQ(LoadBitmap(self_, GetParam().name), nullptr);
    EXPECT_EQ(GetLastError(), GetParam().error);
}

// "201" without the # is a resource name and not the number 201, so it finds nothing although
// "#201" loads.
INSTANTIATE_TEST_SUITE_P(Cases, LoadBitmapMissing, ::testing::Values(
    MissingBitmap{"#202", ERROR_RESOURCE_NAME_NOT_FOUND},
    MissingBitmap{"#1", ERROR_RESOURCE_NAME_NOT_FOUND},  // an icon, not a bitmap
    MissingBitmap{"201", ERROR_RESOURCE_NAME_NOT_FOUND},
    MissingBitmap{nullptr, ERROR_RESOURCE_NAME_NOT_FOUND}));

TEST(Bitmap, ModuleWithoutResources)
{
    HMODULE platformLibrary = nullptr;
    // With these flags the second argument is an address inside the wanted module, and the
    // module's reference count stays as it was, so no FreeLibrary has to follow.
    constexpr DWORD kUncounted = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    ASSERT_TRUE(GetModuleHandleEx(kUncounted, reinterpret_cast<LPCSTR>(&LoadBitmap), &platformLibrary));
    SetLastError(0);
    EXPECT_EQ(LoadBitmap(platformLibrary, "#201"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
}

TEST_F(BitmapTest, DeletedHandleNamesNothing)
{
    HBITMAP bitmap = LoadBitmap(self_, "#201");
    ASSERT_TRUE(DeleteObject(bitmap));
    SetLastError(0);
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    BITMAP info;
    EXPECT_EQ(GetObject(bitmap, sizeof info, &info), 0);
    EXPECT_FALSE(platform::ui::BitmapResource(bitmap));
    EXPECT_FALSE(DeleteObject(HBITMAP{}));
    // A new bitmap does not take over the deleted id.
    HBITMAP next = LoadBitmap(self_, "#201");
    EXPECT_NE(next, bitmap);
    EXPECT_TRUE(DeleteObject(next));
}

TEST_F(BitmapTest, GetObjectBufferSizes)
{
    HBITMAP bitmap = LoadBitmap(self_, "#201");
    EXPECT_EQ(GetObject(bitmap, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
    BITMAP info;
    // A marker that no real width equals: a buffer one byte short must be refused whole, not
    // filled in part.
    info.bmWidth = -7;
    EXPECT_EQ(GetObject(bitmap, sizeof info - 1, &info), 0);
    EXPECT_EQ(info.bmWidth, -7);  // untouched
    EXPECT_TRUE(DeleteObject(bitmap));
}

}  // namespace
