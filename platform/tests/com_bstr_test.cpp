// BSTR layout and helpers, VARIANT clean-up and the task allocator.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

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

// Short ASCII texts are widened whole, in pieces that overlap: every length up to past the
// short ones, all ASCII or with an "é" (two bytes) in any place, reads back as written.
TEST(ComBstr, EveryShortLengthAndPlaceOfAWiderCharacterRoundTrips)
{
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string ascii;
        for (std::size_t i = 0; i < length; ++i) ascii += static_cast<char>('a' + i);
        for (std::size_t at = 0; at <= length; ++at) {
            std::string text = ascii;
            if (at < length) text.replace(at, 1, "\xC3\xA9");
            BSTR made = platform::AllocBstr(text);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(SysStringLen(made), length) << length << " " << at;
            EXPECT_EQ(made[length], u'\0');
            EXPECT_EQ(platform::BstrToUtf8(made), text) << length << " " << at;
            SysFreeString(made);
        }
    }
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

// Freed blocks are kept for later texts: each size either side of where the kept sizes step
// (every 32 bytes of prefix, text and terminator, up to 512) and beyond them, a text grown to the
// full length its size allows, and a block freed after its text came out shorter than its bytes.
// The address sanitizer of the test build sees any text written past its block.
TEST(ComBstr, FreedBlocksServeLaterTextsOfEverySize)
{
    const UINT lengths[] = {0, 1, 12, 13, 14, 28, 29, 30, 125, 126, 127, 252, 253, 254, 255, 600};
    for (int round = 0; round < 3; ++round) {
        std::vector<BSTR> texts;
        for (const UINT length : lengths) {
            const std::u16string text(length, static_cast<char16_t>(u'a' + round));
            texts.push_back(SysAllocStringLen(text.data(), length));
            ASSERT_NE(texts.back(), nullptr);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(SysStringLen(texts[i]), lengths[i]);
            EXPECT_EQ(std::u16string(texts[i]), std::u16string(lengths[i], static_cast<char16_t>(u'a' + round)));
        }
        for (auto text = texts.rbegin(); text != texts.rend(); ++text) SysFreeString(*text);
    }
    // 40 bytes of UTF-8 that come out as 20 units: the block, sized for 40, is freed as one of 20.
    std::string umlauts;
    for (int i = 0; i < 20; ++i) umlauts += "\xC3\xBC";
    BSTR shorter = platform::AllocBstr(umlauts);
    ASSERT_EQ(SysStringLen(shorter), 20u);
    SysFreeString(shorter);
    BSTR next = SysAllocStringLen(std::u16string(20, u'x').data(), 20);
    EXPECT_EQ(std::u16string(next), std::u16string(20, u'x'));
    SysFreeString(next);
}

// A BSTR made on one thread is freed on another, and a thread that ends with blocks kept frees
// them (the leak checker of the test build sees any it keeps).
TEST(ComBstr, TextsCrossThreadsAndEndingThreadsFreeTheirBlocks)
{
    std::vector<BSTR> made(8);
    std::thread maker([&made] {
        for (BSTR& text : made) text = platform::AllocBstr("made on another thread");
    });
    maker.join();
    std::thread freer([&made] {
        for (BSTR text : made) SysFreeString(text);
        BSTR own = platform::AllocBstr("kept when the thread ends");
        SysFreeString(own);
    });
    freer.join();
    BSTR after = platform::AllocBstr("after");
    EXPECT_EQ(platform::BstrToUtf8(after), "after");
    SysFreeString(after);
}

// A string freed twice while its block is kept for the next one ends the process, as the heap
// ends it: kept twice, the block would be handed to two later strings.
TEST(ComBstrDeathTest, AStringFreedTwiceEndsTheProcess)
{
    EXPECT_DEATH(
        {
            BSTR text = SysAllocString(u"beam");
            SysFreeString(text);
            SysFreeString(text);
        },
        "double free detected");
}

// Whatever its size, and however many blocks of its size are kept beside it (four fill a size),
// a string freed twice while its block is kept ends the process. Allocating the strings first
// takes blocks of their size off the shelf, so that freeing them keeps every one.
TEST(ComBstrDeathTest, AStringFreedTwiceAmongKeptBlocksEndsTheProcess)
{
    struct Case {
        UINT length;  // block bytes: 4 + 2 * length + 2
        int keptBeside;
    };
    // Blocks of 6, 32, 34, 258 and 506 bytes: the first and last sizes kept, and either side of a step.
    const Case cases[] = {{0, 0}, {13, 3}, {14, 1}, {126, 2}, {250, 3}};
    for (const Case& c : cases) {
        EXPECT_DEATH(
            {
                std::vector<BSTR> texts;
                for (int i = 0; i <= c.keptBeside; ++i) texts.push_back(SysAllocStringLen(nullptr, c.length));
                for (BSTR text : texts) SysFreeString(text);
                SysFreeString(texts.front());
            },
            "double free detected")
            << c.length;
    }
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
