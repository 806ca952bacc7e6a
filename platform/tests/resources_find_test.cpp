/*
 * Looks up dialogs, bitmaps and icons by name and type on the executable's handle, and checks the
 * record found or the error left behind. The fixture registers its script before each test and
 * unregisters it afterwards, so the values expected here must match that script. Hits go through
 * Lock, which turns a name and type into a typed pointer; misses run as a table against
 * GetLastError. The last test asks a module that has no resources.
 */
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "platform/tests/resources_executable_fixture.h"

namespace {

using platform::resources::DialogTemplate;
using platform::resources::ImageResource;
using FindResourceTest = platform::resources::testing::ExecutableResources;

// A miss comes out as null, so callers assert on the pointer before reading through it. The cast
// is unchecked: Resource has to be the struct stored for that type, DialogTemplate for RT_DIALOG
// and ImageResource for RT_BITMAP and RT_ICON.
template <class Resource>
const Resource* Lock(HMODULE module, LPCSTR name, LPCSTR type)
{
    return static_cast<const Resource*>(LockResource(LoadResource(module, FindResource(module, name, type))));
}

TEST_F(FindResourceTest, DialogByTextAndByNumber)
{
    const DialogTemplate* byText = Lock<DialogTemplate>(self_, "#1015", RT_DIALOG);
    ASSERT_NE(byText, nullptr);
    EXPECT_EQ(byText->id, 1015);
    EXPECT_EQ(byText->caption, "Member definition");
    ASSERT_EQ(byText->controls.size(), 1u);
    EXPECT_EQ(byText->controls[0].text, "OK");
    // Compares addresses, not contents: text and number must lead to the same stored template.
    EXPECT_EQ(Lock<DialogTemplate>(self_, MAKEINTRESOURCE(1015), RT_DIALOG), byText);
    EXPECT_EQ(Lock<DialogTemplate>(self_, "#1015", "#5"), byText);  // the type as text too
}

TEST_F(FindResourceTest, BitmapsAndIconsByType)
{
    const ImageResource* bitmap = Lock<ImageResource>(self_, "#201", RT_BITMAP);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->name, "I section");
    EXPECT_EQ(bitmap->width, 32);
    EXPECT_EQ(bitmap->height, 24);
    const ImageResource* icon = Lock<ImageResource>(self_, MAKEINTRESOURCE(1), RT_ICON);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "module");
    // Each type has its own numbers.
    EXPECT_EQ(FindResource(self_, "#201", RT_ICON), nullptr);
    // ICON 1 exists, so a lookup that ignored the type would answer it here.
    EXPECT_EQ(FindResource(self_, "#1", RT_BITMAP), nullptr);
}

struct MissingCase {
    LPCSTR name;
    LPCSTR type;
    DWORD error;
};

class FindResourceMissing : public FindResourceTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(FindResourceMissing, AnswersNullAndWhy)
{
    // Clears any code left by an earlier call, so the one compared below comes from this lookup.
    SetLastError(0);
    EXPECT_EQ(FindResource(self_, GetParam().name, GetParam().type), nullptr);
    EXPECT_EQ(GetLastError(), GetParam().error);
}

// The fixture does have a string 1, yet RT_STRING is answered as a missing type.
INSTANTIATE_TEST_SUITE_P(Cases, FindResourceMissing, ::testing::Values(
    MissingCase{"#1016", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
    MissingCase{"#201", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
    MissingCase{"1015", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},   // a name, not a number
    MissingCase{"#", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
    MissingCase{"#10x", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
    MissingCase{"#-1", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
    MissingCase{"#66551", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},  // would wrap to 1015 in 16 bits
    MissingCase{"", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
    MissingCase{nullptr, RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
    MissingCase{"#1", RT_STRING, ERROR_RESOURCE_TYPE_NOT_FOUND},
    MissingCase{"#1015", MAKEINTRESOURCE(4), ERROR_RESOURCE_TYPE_NOT_FOUND},
    MissingCase{"#1015", nullptr, ERROR_RESOURCE_TYPE_NOT_FOUND}));

TEST(FindResource, HandleWithoutResources)
{
    // The platform library itself has no resources.
    HMODULE platformLibrary = nullptr;
    // The address picks the module, and its reference count stays as it was, so no FreeLibrary is
    // due.
    constexpr DWORD kUncounted =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    ASSERT_TRUE(GetModuleHandleEx(kUncounted, reinterpret_cast<LPCSTR>(&FindResource), &platformLibrary));
    SetLastError(0);
    EXPECT_EQ(FindResource(platformLibrary, "#1015", RT_DIALOG), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
    EXPECT_EQ(LockResource(LoadResource(platformLibrary, nullptr)), nullptr);
}

}  // namespace
