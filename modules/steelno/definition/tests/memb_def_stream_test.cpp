#include "modules/steelno/definition/memb_def_stream.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/codefw/tests/record_stream_contract.h"
#include "modules/steelno/definition/tests/sample_record.h"

namespace {

using membdeftest::Channels;
using membdeftest::ContentsOf;
using membdeftest::Join;
using membdeftest::StreamWith;
using steelno::MembDefRecord;
using steelno::ReadMemberDefinition;
using steelno::WriteMemberDefinition;

constexpr LONG kMark = std::numeric_limits<LONG>::min();  // 0x80000000

// The longs between the marker's SuppCondY/SuppCondZ and the point-list counts, by member type
// (17 values): LoadY, LoadZ, LoadLevel, LaterBuck, UppFlange, LowFlange, ExtraFlag1, ExtraFlag2,
// Thermique, OptionFlag, CheckModeOn, CheckModeSecond, PointFlags and the four shorts.
std::vector<LONG> ParamLongs(LONG load, LONG laterBuck)
{
    return {load, load, 2, laterBuck, 1, 1, 1, 1, 0, 0, 0, 0, 255, 0, 0, 0, 0};
}
constexpr std::size_t kPointFlagsAt = 12;  // in ParamLongs
// The doubles of a default record before the blocks (19 values).
const std::vector<double> kDefaultDoubles = {
    -1.0, -1.0, 1.0, 1.0,        // Length1..4
    150.0, 150.0, 200.0, 200.0,  // DeflLimit1..4
    1.0, 1.0,                    // CoefY, CoefZ
    1.0,                         // LoadLevelValue
    1.0, 1.0, 1.0, 1.0,          // UppFlangeCoef, LowFlangeCoef, Anetto, ExtraFactor
    1.1, 1.25,                   // gammaM1, gammaM2
    0.0, 0.0,                    // ModeValue1, ModeValue2
};
// A default buckling-axis block: 1 + 6 * 4 + 3 = 28 longs and 6 * 2 + 4 = 16 doubles.
const std::vector<LONG> kBlockLongs = {-1112, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0,
                                       0, 1, 2, 0, 0, 1, 2, 0, 2, 2, 1};
const std::vector<double> kBlockDoubles = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0, 0.5, 0.5};
const std::vector<LONG> kEmptyListCounts = {0, 0, 0, 0};

struct Layout {
    std::vector<LONG> deflChecks;
    LONG suppCond;
    LONG load;
    LONG laterBuck;
    std::string name;
};

Channels DefaultChannels(const Layout& l)
{
    return {Join<LONG>({{kMark, 2}, l.deflChecks, {0, 1919191, l.suppCond, l.suppCond},
                        ParamLongs(l.load, l.laterBuck), kEmptyListCounts, kBlockLongs, kBlockLongs}),
            Join<double>({kDefaultDoubles, kBlockDoubles, kBlockDoubles}),
            {l.name}};
}

Channels Written(const MembDefRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(WriteMemberDefinition(record, stream.Get()), 1);
    return ContentsOf(stream.Get());
}

int Read(const Channels& contents, MembDefRecord& record, double memberLength = -1.0)
{
    auto stream = StreamWith(contents);
    return ReadMemberDefinition(stream.Get(), record, memberLength);
}

std::string TextOfId(UINT id) { return "text " + std::to_string(id); }

TEST(SteelnoStreamTest, DefaultRecordOfEachMemberTypeWritesTheLayout)
{
    struct Case {
        LONG memberType;
        Layout layout;
    };
    const Case cases[] = {
        {2, {{0, 0, 0, 0}, 11, 0, 0, "text 202"}},
        {3, {{0, 0, 1, 1}, 11, 1, 1, "text 204"}},  // loads 1, lateral buckling on, flange checks
        {4, {{1, 1, 0, 0}, 0, 0, 0, "text 203"}},   // buckling type 0, axis checks
        {7, {{0, 0, 0, 0}, 11, 0, 0, "text 202"}},
    };
    for (const Case& c : cases) {
        MembDefRecord record;
        steelno::SetDefaultDefinition(c.memberType, record, TextOfId);
        const Channels written = Written(record);
        const Channels expected = DefaultChannels(c.layout);
        EXPECT_EQ(written.longs, expected.longs) << c.memberType;
        EXPECT_EQ(membdeftest::Bits(written.doubles), membdeftest::Bits(expected.doubles)) << c.memberType;
        EXPECT_EQ(written.strings, expected.strings) << c.memberType;
        MembDefRecord read;
        ASSERT_EQ(Read(written, read), 1) << c.memberType;
        EXPECT_EQ(read, record) << c.memberType;
    }
}

TEST(SteelnoStreamTest, EveryFieldRoundTrips)
{
    const MembDefRecord sample = steelno_test::SampleRecord();
    MembDefRecord read;
    ASSERT_EQ(Read(Written(sample), read), 1);
    EXPECT_EQ(read, sample);
}

// Data of the first layout has no mark and version: its first long is DeflCheck1, and every
// point list gets option 1 (bits 0xF0).
TEST(SteelnoStreamTest, DataWithoutTheMarkIsVersionOne)
{
    Channels data = DefaultChannels({{0, 0, 0, 0}, 11, 0, 0, "K"});
    data.longs.erase(data.longs.begin(), data.longs.begin() + 2);
    data.longs[0] = 1;                         // DeflCheck1
    data.longs[8 + kPointFlagsAt] = 0x0100;  // after 4 checks, LastInt, marker, two types
    MembDefRecord read;
    ASSERT_EQ(Read(data, read), 1);
    EXPECT_EQ(read.DeflCheck[0], 1);
    EXPECT_EQ(read.PointFlags, 0x01F0);  // 0x0100 | 0xF0
    EXPECT_EQ(read.Name, "K");
}

// Without the list marker the long after LastInt is SuppCondY, and type 12 was the points type.
TEST(SteelnoStreamTest, DataWithoutTheListMarkerTakesType12AsPoints)
{
    struct Case {
        LONG typeY, typeZ;
        SHORT readY, readZ;
        double coefY, coefZ;
    };
    // Factors stored 2.0 (y) and 0.7 (z).
    const Case cases[] = {
        {12, 5, 13, 5, 1.0, 0.7},
        {3, 12, 3, 13, 2.0, 1.0},
        {12, 12, 13, 13, 1.0, 1.0},
        {13, 0, 13, 0, 2.0, 0.7},
    };
    for (const Case& c : cases) {
        Channels data = DefaultChannels({{0, 0, 0, 0}, 11, 0, 0, "K"});
        data.longs.erase(data.longs.begin() + 7);  // the marker after the mark, version, checks, LastInt
        data.longs[7] = c.typeY;
        data.longs[8] = c.typeZ;
        data.doubles[8] = 2.0;
        data.doubles[9] = 0.7;
        MembDefRecord read;
        ASSERT_EQ(Read(data, read), 1) << c.typeY << " " << c.typeZ;
        EXPECT_EQ(read.params.SuppCondY, c.readY) << c.typeY;
        EXPECT_EQ(read.params.SuppCondZ, c.readZ) << c.typeZ;
        EXPECT_EQ(read.params.CoefY, c.coefY) << c.typeY;
        EXPECT_EQ(read.params.CoefZ, c.coefZ) << c.typeZ;
    }
    // With the marker, type 12 is the adjoining-members type and keeps its factor.
    Channels marked = DefaultChannels({{0, 0, 0, 0}, 12, 0, 0, "K"});
    marked.doubles[8] = 2.0;
    MembDefRecord read;
    ASSERT_EQ(Read(marked, read), 1);
    EXPECT_EQ(read.params.SuppCondY, 12);
    EXPECT_EQ(read.params.CoefY, 2.0);
}

// A longs channel that ends before the first list count: eleven rounds of one pair per list in
// the doubles channel, 44 pairs.
TEST(SteelnoStreamTest, DataWithoutListCountsReadsElevenRoundsOfPairs)
{
    Channels data = DefaultChannels({{0, 0, 0, 0}, 11, 0, 0, "K"});
    data.longs.resize(2 + 5 + 3 + 17);  // mark, version, checks and LastInt, marker and types, params
    data.doubles.resize(kDefaultDoubles.size());
    for (int pair = 0; pair < 44; ++pair) {
        data.doubles.push_back(pair);        // position: the pair's number
        data.doubles.push_back(pair + 0.5);  // value
    }
    MembDefRecord read;
    ASSERT_EQ(Read(data, read), 1);
    for (int list = 0; list < 4; ++list) {
        ASSERT_EQ(read.Points[list].size(), 11u) << list;
        // Round k holds pairs 4k .. 4k + 3, one for each list.
        EXPECT_EQ(read.Points[list][0].position, list);
        EXPECT_EQ(read.Points[list][10].position, 40 + list);
        EXPECT_EQ(read.Points[list][10].value, 40.5 + list);
    }
    EXPECT_EQ(read.BuckAxisY, codefw::BuckAxisBlock{});  // no data after the lists: the defaults
    // Fewer than 44 pairs is a failed read.
    data.doubles.pop_back();
    EXPECT_EQ(Read(data, read), 0);
}

TEST(SteelnoStreamTest, MemberLengthResolvesNegativeLengths)
{
    struct Case {
        double memberLength;
        std::array<double, 4> lengths;
    };
    // Sample lengths -0.7, 4.5, -2.0, 3.0.
    const Case cases[] = {
        {6.0, {4.2, 4.5, 12.0, 3.0}},  // 0.7 * 6, kept, 2 * 6, kept
        {-1.0, {-0.7, 4.5, -2.0, 3.0}},
        {0.0, {-0.7, 4.5, -2.0, 3.0}},
    };
    const Channels written = Written(steelno_test::SampleRecord());
    for (const Case& c : cases) {
        MembDefRecord read;
        ASSERT_EQ(Read(written, read, c.memberLength), 1);
        for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(read.Length[k], c.lengths[k]) << c.memberLength << " " << k;
    }
}

// A 16-bit field whose long does not fit fails the read: 65547 cut to 16 bits would be type 11.
TEST(SteelnoStreamTest, LongsBeyondSixteenBitsFailTheRead)
{
    struct Case {
        const char* what;
        bool marked;
        std::size_t at;  // in the longs channel
    };
    const Case cases[] = {
        {"SuppCondY after the marker", true, 8},
        {"SuppCondZ", true, 9},
        {"LoadLevel", true, 12},
        {"fourth short of the points part", true, 26},
        {"SuppCondY without the marker", false, 7},
    };
    for (const Case& c : cases) {
        Channels data = DefaultChannels({{0, 0, 0, 0}, 11, 0, 0, "K"});
        if (!c.marked) data.longs.erase(data.longs.begin() + 7);
        MembDefRecord read;
        ASSERT_EQ(Read(data, read), 1) << c.what;
        data.longs[c.at] = 65547;  // 0x1000B
        EXPECT_EQ(Read(data, read), 0) << c.what;
        data.longs[c.at] = -32769;
        EXPECT_EQ(Read(data, read), 0) << c.what;
    }
}

TEST(SteelnoStreamTest, ReaderSeeksEveryChannelToItsStart)
{
    membdeftest::ExpectReaderSeeksEveryChannelToItsStart(Written(steelno_test::SampleRecord()),
                                                         [](HostDataStream* stream) {
                                                             MembDefRecord read;
                                                             return ReadMemberDefinition(stream, read, -1.0);
                                                         });
}

TEST(SteelnoStreamTest, FailedStreamCallsGiveZero)
{
    using host::DataStream;
    const membdeftest::FailedCall writes[] = {
        {DataStream::SlotReset, 1},       {DataStream::SlotWriteLong, 1},  {DataStream::SlotWriteLong, 8},
        {DataStream::SlotWriteLong, 40},  {DataStream::SlotWriteDouble, 1}, {DataStream::SlotWriteDouble, 20},
        {DataStream::SlotWriteString, 1},
    };
    const membdeftest::FailedCall reads[] = {
        {DataStream::SlotReadLong, 1},   {DataStream::SlotReadLong, 8},   {DataStream::SlotReadLong, 30},
        {DataStream::SlotReadDouble, 1}, {DataStream::SlotReadDouble, 19}, {DataStream::SlotReadString, 1},
        {DataStream::SlotGetEndOfLongs, 1},
    };
    const MembDefRecord sample = steelno_test::SampleRecord();
    membdeftest::ExpectFailedStreamCallsGiveZero(
        [&](HostDataStream* stream) { return WriteMemberDefinition(sample, stream); },
        [](HostDataStream* stream) {
            MembDefRecord read;
            return ReadMemberDefinition(stream, read, -1.0);
        },
        writes, reads, Written(sample));
}

}  // namespace
