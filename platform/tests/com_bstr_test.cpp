// BSTR layout and helpers, VARIANT clean-up and the task allocator.
#include <gtest/gtest.h>

#include <cstring>

#include "com_test_support.h"
#include "platform/com/bstr.h"
#include "platform/com/taskmem.h"
#include "platform/com/variant.h"

namespace {

std::uint32_t PrefixOf(BSTR text)
{
    std::uint32_t prefix = 0;
    std::memcpy(&prefix, reinterpret_cast<const char*>(text) - sizeof(prefix), sizeof(prefix));
    return prefix;
}

TEST(ComBstr, LayoutIsByteLengthTextAndTerminator)
{
    BSTR text = SysAllocString(u"abc");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(PrefixOf(text), 6u);
    EXPECT_EQ(SysStringLen(text), 3u);
    EXPECT_EQ(std::u16string(text), u"abc");
    EXPECT_EQ(text[3], 0);
    SysFreeString(text);

    BSTR empty = SysAllocString(u"");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(PrefixOf(empty), 0u);
    EXPECT_EQ(empty[0], 0);
    SysFreeString(empty);
}

TEST(ComBstr, AllocLenKeepsEmbeddedZerosAndZeroFillsWithoutText)
{
    const OLECHAR source[] = {u'a', 0, u'b'};
    BSTR text = SysAllocStringLen(source, 3);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 3u);
    EXPECT_EQ(text[2], u'b');
    EXPECT_EQ(text[3], 0);
    SysFreeString(text);

    BSTR zeroed = SysAllocStringLen(nullptr, 4);
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(PrefixOf(zeroed), 8u);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(zeroed[i], 0) << i;
    SysFreeString(zeroed);
}

TEST(ComBstr, NullReadsAsEmpty)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    EXPECT_EQ(platform::BstrToUtf8(nullptr), "");
}

TEST(ComBstr, Utf8RoundTrip)
{
    BSTR text = platform::AllocBstr("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");  // "Grüße €"
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 7u);
    EXPECT_EQ(text[2], u'\u00FC');
    EXPECT_EQ(text[6], u'\u20AC');
    EXPECT_EQ(text[7], u'\0');  // the block holds 11 units; the terminator follows the 7 written
    EXPECT_EQ(platform::BstrToUtf8(text), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
    SysFreeString(text);

    BSTR empty = platform::AllocBstr("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
}

TEST(ComBstr, OwnerFreesWhatItHolds)
{
    platform::BStr held("first");
    EXPECT_EQ(held.Length(), 5u);
    *held.Out() = platform::AllocBstr("second");  // Out frees "first"
    EXPECT_EQ(held.ToUtf8(), "second");
    platform::BStr moved = std::move(held);
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(moved.ToUtf8(), "second");
    BSTR detached = moved.Detach();
    EXPECT_EQ(moved.Get(), nullptr);
    SysFreeString(detached);
}

TEST(ComVariant, ClearFreesTheStringAndReleasesTheInterface)
{
    VARIANT v;
    VariantInit(&v);
    EXPECT_EQ(v.vt, VT_EMPTY);
    v.vt = VT_BSTR;
    v.bstrVal = platform::AllocBstr("held");
    EXPECT_EQ(VariantClear(&v), S_OK);  // the leak checker sees a missed free
    EXPECT_EQ(v.vt, VT_EMPTY);

    comtest::CoTest::destroyed = 0;
    comtest::ITestOther* other = nullptr;
    ASSERT_EQ(platform::ComObject<comtest::CoTest>::Create(nullptr, &other), S_OK);
    v.vt = VT_DISPATCH;
    v.pdispVal = other;
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(comtest::CoTest::destroyed, 1);

    IUnknown* unknown = nullptr;
    ASSERT_EQ(platform::ComObject<comtest::CoTest>::Create(nullptr, &unknown), S_OK);
    v.vt = VT_UNKNOWN;
    v.punkVal = unknown;
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(comtest::CoTest::destroyed, 2);

    v.vt = VT_I4;
    v.lVal = 42;
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(v.vt, VT_EMPTY);
    v.vt = VT_BSTR;
    v.bstrVal = nullptr;
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
}

TEST(ComTaskMem, AllocatesEvenZeroBytes)
{
    void* block = CoTaskMemAlloc(0);
    EXPECT_NE(block, nullptr);
    CoTaskMemFree(block);
    block = CoTaskMemAlloc(64);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xAB, 64);
    CoTaskMemFree(block);
    CoTaskMemFree(nullptr);
}

}  // namespace
