// GUID text forms: GuidToString, ParseGuid and the OLE conversions.
#include <gtest/gtest.h>

#include <string>

#include "platform/com/guid.h"
#include "platform/com/taskmem.h"

namespace {

constexpr GUID kGuid = platform::MakeGuid("{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}");
static_assert(kGuid.Data1 == 0xC175B1A9u && kGuid.Data2 == 0x5765 && kGuid.Data3 == 0x4BEB);
static_assert(kGuid.Data4[0] == 0xA2 && kGuid.Data4[1] == 0xA8 && kGuid.Data4[7] == 0xD8);
static_assert(platform::MakeGuid("c175b1a9-5765-4beb-a2a8-24d76a8e4dd8") == kGuid);

TEST(ComGuid, ToStringIsBracedUpperCase)
{
    EXPECT_EQ(platform::GuidToString(kGuid), "{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}");
    EXPECT_EQ(platform::GuidToString(GUID_NULL), "{00000000-0000-0000-0000-000000000000}");
    constexpr GUID mixed{0x0000000Au, 0x00B0, 0x0C00, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
    EXPECT_EQ(platform::GuidToString(mixed), "{0000000A-00B0-0C00-0123-456789ABCDEF}");
}

TEST(ComGuid, ParseAcceptsBracedAndBareInEitherCase)
{
    for (const char* text : {"{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}", "C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8",
                             "{c175b1a9-5765-4beb-a2a8-24d76a8e4dd8}"}) {
        GUID parsed{};
        EXPECT_TRUE(platform::ParseGuid(text, parsed)) << text;
        EXPECT_EQ(parsed, kGuid) << text;
    }
}

TEST(ComGuid, ParseRejectsEverythingElse)
{
    for (const char* text : {"", "{}", "{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD}", "{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8",
                             "C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}", "(C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8)",
                             "{C175B1A9-5765-4BEB-A2A8-24D76A8E4DG8}", "{C175B1A9+5765-4BEB-A2A8-24D76A8E4DD8}",
                             "{C175B1A95-765-4BEB-A2A8-24D76A8E4DD8}", "{C175B1A9-5765-4BEB-A2A824D76A8E4DD8-}",
                             " {C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}", "{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8} "}) {
        GUID parsed = kGuid;
        EXPECT_FALSE(platform::ParseGuid(text, parsed)) << text;
        EXPECT_EQ(parsed, kGuid) << "unchanged: " << text;
    }
}

TEST(ComGuid, StringFromClsidRoundTrips)
{
    LPOLESTR text = nullptr;
    ASSERT_EQ(StringFromCLSID(kGuid, &text), S_OK);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text), u"{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}");
    CLSID back{};
    EXPECT_EQ(CLSIDFromString(text, &back), S_OK);
    EXPECT_EQ(back, kGuid);
    CoTaskMemFree(text);
    EXPECT_EQ(StringFromCLSID(kGuid, nullptr), E_POINTER);
}

TEST(ComGuid, ClsidFromStringRejects)
{
    CLSID clsid = kGuid;
    EXPECT_EQ(CLSIDFromString(nullptr, &clsid), E_INVALIDARG);
    EXPECT_EQ(CLSIDFromString(u"{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}", nullptr), E_POINTER);
    for (const char16_t* text : {u"", u"nonsense", u"C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8",
                                 u"{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}x", u"{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD\u00e9}",
                                 u"{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD}"}) {
        clsid = kGuid;
        EXPECT_EQ(CLSIDFromString(text, &clsid), CO_E_CLASSSTRING);
        EXPECT_EQ(clsid, GUID_NULL);
    }
    EXPECT_EQ(CLSIDFromString(u"{c175b1a9-5765-4beb-a2a8-24d76a8e4dd8}", &clsid), S_OK);
    EXPECT_EQ(clsid, kGuid);
}

TEST(ComGuid, StringFromGuid2NeedsRoomForTheTerminator)
{
    OLECHAR buffer[40];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(StringFromGUID2(kGuid, buffer, 39), 39);
    EXPECT_EQ(std::u16string(buffer), u"{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}");
    EXPECT_EQ(buffer[39], u'#');
    EXPECT_EQ(StringFromGUID2(kGuid, buffer, 38), 0);
    EXPECT_EQ(StringFromGUID2(kGuid, buffer, 0), 0);
    EXPECT_EQ(StringFromGUID2(kGuid, nullptr, 39), 0);
}

}  // namespace
