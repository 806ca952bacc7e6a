// The fuzz input of the stream readers' targets: each entry decodes as its tag says, and the
// seeds made from a writer's stream decode back to that stream.
#include "common/modulecore/testing/fuzz/stream_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using fuzzing::DecodeStreamInput;
using fuzzing::FuzzBytes;
using fuzzing::StreamInput;

StreamInput Decode(const std::vector<std::uint8_t>& bytes)
{
    FuzzBytes input(bytes.data(), bytes.size());
    return DecodeStreamInput(input);
}

// One encoded input and what each channel must hold after decoding. Doubles are expected as bit
// patterns, because == takes -0.0 and 0.0 as equal and a NaN as unequal to itself.
struct EntryCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::vector<LONG> longs;
    std::vector<std::uint64_t> doubleBits;
    std::vector<std::u16string> strings;
};

class StreamInputEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(StreamInputEntry, DecodesAsItsTagSays)
{
    const StreamInput input = Decode(GetParam().bytes);
    EXPECT_EQ(input.longs, GetParam().longs);
    EXPECT_EQ(hostexchange::Bits(input.doubles), GetParam().doubleBits);
    EXPECT_EQ(input.strings, GetParam().strings);
    // Tag 6 is the one that adds a fault, and no entry in the table uses it.
    EXPECT_TRUE(input.faults.empty());
}

// Tags are taken modulo 8; values are little-endian; a value cut short is filled with zeros.
INSTANTIATE_TEST_SUITE_P(Entries, StreamInputEntry, ::testing::Values(
    EntryCase{"Long", {0, 0x78, 0x56, 0x34, 0x12}, {0x12345678}, {}, {}},
    EntryCase{"LongCutShort", {8, 0x01, 0x02}, {0x0201}, {}, {}},
    EntryCase{"SmallLongIsSigned", {1, 0xFE}, {-2}, {}, {}},
    EntryCase{"Double", {2, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, {}, {0x3FF0000000000000}, {}},
    EntryCase{"TableDoubleNegativeZero", {3, 1}, {}, {0x8000000000000000}, {}},
    EntryCase{"TableDoubleWrapsAround", {3, 17}, {}, {0}, {}},
    EntryCase{"Utf8String", {4, 3, 'a', 0xC3, 0xA4}, {}, {}, {u"a\u00E4"}},
    EntryCase{"Utf16StringKeepsLoneSurrogate", {5, 2, 0x00, 0xD8, 0x41, 0x00}, {}, {}, {std::u16string{0xD800, u'A'}}},
    EntryCase{"TableLongMostNegative", {7, 6}, {std::numeric_limits<LONG>::min()}, {}, {}},
    EntryCase{"ChannelsKeepTheirOwnOrder", {1, 5, 3, 2, 1, 6, 4, 0}, {5, 6}, {0x3FF0000000000000}, {u""}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(StreamInput, FailureNamesAStreamSlotAndItsCall)
{
    // Slot bytes count from Reset (slot 7) modulo the eleven slots; calls modulo 16.
    const StreamInput input = Decode({6, 4, 3, 14, 15, 17});
    // The first entry, 6 4 3, gives slot 7 + 4 = 11 and call 3. In the second, 14 is tag 6 again,
    // 15 modulo 11 is the same slot step 4, and 17 modulo 16 is call 1.
    ASSERT_EQ(input.faults.size(), 2u);
    EXPECT_EQ(input.faults[0].slot, host::DataStream::SlotReadLong);
    EXPECT_EQ(input.faults[0].nth, 3);
    EXPECT_EQ(input.faults[1].slot, host::DataStream::SlotReadLong);
    EXPECT_EQ(input.faults[1].nth, 1);
}

TEST(StreamInput, StreamAnswersTheFailureAtItsCall)
{
    // Two small longs, 7 and 8, then a fault on the second ReadLong. The 8 is there to be read, so
    // the E_FAIL below comes from the fault and not from a stream that has run out.
    const StreamInput input = Decode({1, 7, 1, 8, 6, 4, 2});
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(input);
    LONG value = 0;
    EXPECT_EQ(stream->ReadLong(&value), S_OK);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(stream->ReadLong(&value), E_FAIL);
    // The failed read leaves the caller's variable at the 7 of the call before.
    EXPECT_EQ(value, 7);
}

TEST(StreamInput, SeedOfAWriterDecodesToItsChannels)
{
    // The values are those an encoding loses easily: 128 would turn into -128 in the one-byte
    // signed form, -0.0 and NaN need their exact bits, and the strings include an empty one and
    // one beyond ASCII.
    const hostexchange::Channels written{{0, -1, 128, std::numeric_limits<LONG>::min()},
                                         {-0.0, std::numeric_limits<double>::quiet_NaN(), 6.5},
                                         {"", "Stütze B2"}};
    // The whole way round: channels to seed bytes, bytes to a decoded input, that input to a
    // stream, and the stream read back into channels.
    const platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(Decode(fuzzing::EncodeStreamInput(written)));
    const fuzzing::StreamContents read = fuzzing::ContentsOf(stream.Get());
    EXPECT_EQ(read.longs, written.longs);
    EXPECT_EQ(read.doubleBits, hostexchange::Bits(written.doubles));
    EXPECT_EQ(read.strings, written.strings);
}

TEST(StreamInput, SeedRefusesAStringItCannotHold)
{
    // A string entry gives its length in one byte, at most 255, so 256 characters are one too
    // many; the encoder throws instead of cutting the string short.
    EXPECT_THROW(fuzzing::EncodeStreamInput({{}, {}, {std::string(256, 'x')}}), std::length_error);
}

}  // namespace
