#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/resources/resources.h"
#include "platform/tests/resources_executable_fixture.h"

namespace {

using LoadStringTest = platform::resources::testing::ExecutableResources;

struct BufferCase {
    UINT id;
    int bufferMax;
    int copied;
    const char* text;
};

class LoadStringBuffer : public LoadStringTest, public ::testing::WithParamInterface<BufferCase> {};

TEST_P(LoadStringBuffer, CopiesWholeCharactersAndTerminates)
{
    const BufferCase& c = GetParam();
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(LoadString(self_, c.id, buffer, c.bufferMax), c.copied);
    EXPECT_STREQ(buffer, c.text);
    EXPECT_EQ(buffer[c.bufferMax], 'x');  // nothing written past the buffer
}

// "Maße" is 5 bytes: M a C3 9F e.
INSTANTIATE_TEST_SUITE_P(Cases, LoadStringBuffer, ::testing::Values(
    BufferCase{2, 6, 5, "Ma\xC3\x9F" "e"},  // exact fit
    BufferCase{2, 31, 5, "Ma\xC3\x9F" "e"},
    BufferCase{2, 5, 4, "Ma\xC3\x9F"},
    BufferCase{2, 4, 2, "Ma"},             // 3 bytes would split the C3 9F pair
    BufferCase{2, 3, 2, "Ma"},
    BufferCase{2, 2, 1, "M"},
    BufferCase{2, 1, 0, ""},               // room for the terminator only
    BufferCase{3, 4, 0, ""},               // a four-byte character does not fit in 3
    BufferCase{3, 5, 4, "\xF0\x9D\x84\x9E"},
    BufferCase{1, 14, 13, "Steel members"},
    BufferCase{4, 8, 0, ""},               // present but empty
    BufferCase{65535, 8, 4, "last"},
    BufferCase{99, 8, 0, ""},              // missing: 0 and an empty text
    BufferCase{255, 16, 8, "page end"},    // ids on both sides of a page edge
    BufferCase{256, 16, 10, "page start"},
    BufferCase{257, 8, 0, ""},             // missing on a page that holds strings
    BufferCase{512, 8, 0, ""},             // on a page that holds none
    BufferCase{65536 + 1, 8, 0, ""}));     // past the 16-bit ids, not string 1

TEST_F(LoadStringTest, NoBufferCopiesNothing)
{
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(LoadString(self_, 1, buffer, 0), 0);
    EXPECT_EQ(LoadString(self_, 1, buffer, -5), 0);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(LoadString(self_, 1, nullptr, 10), 0);
}

TEST_F(LoadStringTest, NullHandleNamesTheExecutable)
{
    char buffer[32];
    EXPECT_EQ(LoadString(nullptr, 65535, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "last");
}

TEST_F(LoadStringTest, UnregisteredResourcesAreGone)
{
    platform::resources::UnregisterModuleResources(self_);
    char buffer[32];
    EXPECT_EQ(LoadString(self_, 1, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(LoadStringTest, MalformedRegistrationKeepsTheOldResources)
{
    EXPECT_FALSE(platform::resources::RegisterModuleResources(self_, "RESOURCE-SCRIPT 1\nSTRINGTABLE\n"));
    const std::string error = platform::LastLoadError();
    EXPECT_NE(error.find(":2: STRINGTABLE has no END"), std::string::npos) << error;
    char buffer[32];
    EXPECT_EQ(LoadString(self_, 1, buffer, sizeof buffer), 13);
}

TEST(LoadString, UnknownHandleFindsNothing)
{
    int notAModule = 0;
    char buffer[8] = "x";
    EXPECT_EQ(LoadString(reinterpret_cast<HINSTANCE>(&notAModule), 1, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

}  // namespace
