#include "modules/steelru/definition/memb_def_stream.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/codefw/tests/record_stream_contract.h"
#include "host/objects/call_log.h"
#include "modules/steelru/definition/tests/sample_record.h"

namespace {

using steelru::MembDefRecord;
using steelru::ReadMembDefRecord;
using steelru::WriteMembDefRecord;
using membdeftest::Channels;
using membdeftest::ContentsOf;
using membdeftest::Join;
using membdeftest::StreamWith;

constexpr LONG kMark = std::numeric_limits<LONG>::min();  // 0x80000000

// The defaults of member type 2, worked out field by field from the layout: the longs from the
// limit switches up to the four shorts of the points part (24 values).
const std::vector<LONG> kRuHeadLongs = {
    0, 0, 0, 0,         // LimitSwitches 1..4
    0,                  // last long
    13, 13, 0, 0, 0,    // BuckTypeY, BuckTypeZ, LoadY, LoadLevel, LaterBuck
    0, 0, 0, 0,         // CoeffNoY, CoeffNoZ, UppFlange, LowFlange
    0,                  // AuxInt
    0, 0, 0, 0,         // DeflOption, IsPipe, DeflCheckOn, DeflCheckExtra
    255,                // flag word
    0, 0, 0, 0,         // the four shorts
};
constexpr std::size_t kRuPointFlagsAt = 19;  // in kRuHeadLongs
// After the marker with every list empty: four counts, BaseCode, two support counts, the
// stiffener code and count (9 values).
const std::vector<LONG> kRuTailLongs = {0, 0, 0, 0, 3, 0, 0, 0, 0};
// The doubles before the point lists (17 values).
const std::vector<double> kRuHeadDoubles = {
    -1.0, -1.0,                  // lengths y, z
    150.0, 150.0, 200.0, 200.0,  // DeflectionLimits 1..4
    1.0, 1.0, 1.0,               // CoefY, CoefZ, AuxFactor
    1.0, 1.0, 1.0,               // UppFlangeCoef, LowFlangeCoef, Anetto
    1.0, 1.0, 1.0,               // gammaM0, gammaM1, ShearAlfa
    0.0, 0.0,                    // the two doubles of the points part
};
// A default buckling-axis block: 1 + 6 * 4 + 3 = 28 longs and 6 * 2 + 4 = 16 doubles.
const std::vector<LONG> kRuBlockLongs = {-1112, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0,
                                         0, 1, 2, 0, 0, 1, 2, 0, 2, 2, 1};
const std::vector<double> kRuBlockDoubles = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0, 0.5, 0.5};

Channels DefaultChannels(const std::vector<LONG>& head, const std::string& name)
{
    return {Join<LONG>({{kMark, 2}, head, {2929292}, kRuTailLongs, kRuBlockLongs, kRuBlockLongs}),
            Join<double>({kRuHeadDoubles, kRuBlockDoubles, kRuBlockDoubles}),
            {name}};
}

Channels Written(const MembDefRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(WriteMembDefRecord(record, stream.Get()), 1);
    return ContentsOf(stream.Get());
}

int Read(const Channels& contents, MembDefRecord& record, double memberLength = -1.0)
{
    auto stream = StreamWith(contents);
    return ReadMembDefRecord(stream.Get(), record, memberLength);
}

std::string TextOfId(UINT id) { return "text " + std::to_string(id); }

TEST(SteelruStreamTest, DefaultRecordOfEachMemberTypeWritesTheLayout)
{
    struct Case {
        LONG memberType;
        std::vector<std::pair<std::size_t, LONG>> headChanges;  // index in kRuHeadLongs, value
        const char* name;
    };
    // Type 3: limits 3, 4 on, LoadY 1, lateral buckling 1. Type 4: limits 1, 2 on, buckling
    // types 0, LoadY 1. Other types: LoadY 0, lateral buckling 0.
    const Case cases[] = {
        {3, {{2, 1}, {3, 1}, {7, 1}, {9, 1}}, "text 21028"},
        {4, {{0, 1}, {1, 1}, {5, 0}, {6, 0}, {7, 1}}, "text 21027"},
        {2, {}, "text 21026"},
        {7, {}, "text 21026"},
    };
    for (const Case& c : cases) {
        MembDefRecord record;
        steelru::InitMembDefRecord(c.memberType, record, &TextOfId);
        const Channels written = Written(record);
        ASSERT_EQ(written.longs.size(), 92u) << c.memberType;
        ASSERT_EQ(written.doubles.size(), 49u) << c.memberType;
        ASSERT_EQ(written.strings.size(), 1u) << c.memberType;
        EXPECT_EQ(written.longs[0], -2147483648LL) << c.memberType;
        EXPECT_EQ(written.longs[26], 2929292) << c.memberType;
        EXPECT_EQ(written.longs[31], 3) << c.memberType;  // BaseCode
        EXPECT_EQ((std::vector<double>(written.doubles.begin() + 2, written.doubles.begin() + 6)),
                  (std::vector<double>{150.0, 150.0, 200.0, 200.0}));
        std::vector<LONG> head = kRuHeadLongs;
        for (auto [at, value] : c.headChanges) head[at] = value;
        const Channels expected = DefaultChannels(head, c.name);
        EXPECT_EQ(written.longs, expected.longs) << c.memberType;
        EXPECT_EQ(written.doubles, expected.doubles) << c.memberType;
        EXPECT_EQ(written.strings, expected.strings) << c.memberType;
    }
}

TEST(SteelruStreamTest, SampleRecordWritesItsFieldsInLayoutOrder)
{
    const Channels written = Written(steelru_test::SampleRecord());
    const std::vector<LONG> beforeBlocks(written.longs.begin(), written.longs.begin() + 36);
    const std::vector<LONG> expectedLongs = {
        kMark, 2,
        1, 0, 1, 1,           // LimitSwitches
        123456,               // last long
        15, 8, 5, 1, 0,       // BuckTypeY, BuckTypeZ, LoadY, LoadLevel, LaterBuck
        3, 4, 3, 2,           // CoeffNoY, CoeffNoZ, UppFlange, LowFlange
        -7,                   // AuxInt
        2, 1, 4, 6,           // the four longs of the points part
        0x1235, 1, 2, 3, -4,  // flag word, the four shorts
        2929292,
        3, 0, 2, 0,           // point list counts
        11,                   // BaseCode
        2, 1,                 // SupportsY, SupportsZ counts
        1, 2,                 // StiffenerCode, stiffener count
    };
    EXPECT_EQ(beforeBlocks, expectedLongs);
    EXPECT_EQ(written.longs[36], -1112);
    const std::vector<double> doubles(written.doubles.begin(), written.doubles.begin() + 32);
    const std::vector<double> expectedDoubles = {
        -0.7, 4.5,                          // lengths
        200.0, 180.0, 300.0, 350.0,         // DeflectionLimits
        0.7, 2.1, 1.25, 0.5, 0.85,          // CoefY, CoefZ, AuxFactor, flange factors
        0.9, 0.95, 0.8, 1.2,                // Anetto, gammaM0, gammaM1, ShearAlfa
        300.0, 500.0,                       // the two doubles of the points part
        0.25, 1.0, 0.5, 0.8, -1.0, 0.7,     // list 1
        0.4, 0.6, -1.0, 0.65,               // list 3
        1.5, -2.5, 3.25,                    // SupportsY, SupportsZ
        0.1, 0.9,                           // StiffenerList
    };
    EXPECT_EQ(doubles, expectedDoubles);
    EXPECT_EQ(written.strings, (std::vector<std::string>{"Колонна К1"}));
}

TEST(SteelruStreamTest, WriterResetsTheStreamFirst)
{
    const host::CallLogging logging;
    auto stream = StreamWith({{1, 2, 3}, {4.0}, {"old"}});
    ASSERT_EQ(WriteMembDefRecord(MembDefRecord{}, stream.Get()), 1);
    EXPECT_EQ(stream->Log().Calls().front().slot, host::DataStream::SlotReset);
    EXPECT_EQ(ContentsOf(stream.Get()).longs.size(), 92u);
}

TEST(SteelruStreamTest, RecordsReadBackEqualButTheAxisOptionsStartOver)
{
    for (const MembDefRecord& record : {MembDefRecord{}, steelru_test::SampleRecord()}) {
        MembDefRecord read;
        read.LastLong = 99;
        ASSERT_EQ(Read(Written(record), read), 1);
        EXPECT_EQ(read, record);
    }
    // The options are no part of the stream: a round trip gives them 1 again.
    MembDefRecord withOptions = steelru_test::SampleRecord();
    withOptions.AxisOptionsY = {0, 2, 3};
    withOptions.AxisOptionsZ = {0, 0, 0};
    MembDefRecord read;
    ASSERT_EQ(Read(Written(withOptions), read), 1);
    EXPECT_EQ(read.AxisOptionsY, (codefw::AxisOptions{1, 1, 1}));
    EXPECT_EQ(read.AxisOptionsZ, (codefw::AxisOptions{1, 1, 1}));
    EXPECT_EQ(read, steelru_test::SampleRecord());
}

TEST(SteelruStreamTest, OlderMarkerTurnsPointsType14Into15WithFactor1)
{
    struct Case {
        LONG marker;
        SHORT typeY, typeZ;
        double coefY, coefZ;
    };
    // Written with y type 14 (factor 0.6) and z type 8 (factor 2.1); only 14 changes, only
    // under the older marker.
    const Case cases[] = {
        {1919191, 15, 8, 1.0, 2.1},
        {2929292, 14, 8, 0.6, 2.1},
    };
    for (const Case& c : cases) {
        MembDefRecord record = steelru_test::SampleRecord();
        record.BuckTypeY = 14, record.CoefY = 0.6;
        Channels channels = Written(record);
        channels.longs[26] = c.marker;
        MembDefRecord read;
        ASSERT_EQ(Read(channels, read), 1) << c.marker;
        EXPECT_EQ(read.BuckTypeY, c.typeY) << c.marker;
        EXPECT_EQ(read.BuckTypeZ, c.typeZ) << c.marker;
        EXPECT_EQ(read.CoefY, c.coefY) << c.marker;
        EXPECT_EQ(read.CoefZ, c.coefZ) << c.marker;
        EXPECT_EQ(read.Points, record.Points) << c.marker;
        EXPECT_EQ(read.BaseCode, 11) << c.marker;
    }
    // About z as well.
    MembDefRecord record = steelru_test::SampleRecord();
    record.BuckTypeZ = 14;
    Channels channels = Written(record);
    channels.longs[26] = 1919191;
    MembDefRecord read;
    ASSERT_EQ(Read(channels, read), 1);
    EXPECT_EQ(read.BuckTypeZ, 15);
    EXPECT_EQ(read.CoefZ, 1.0);
    EXPECT_EQ(read.BuckTypeY, 15);
    EXPECT_EQ(read.CoefY, 0.7);
}

TEST(SteelruStreamTest, UnmarkedPointListsAreElevenRoundsOfOnePairPerList)
{
    // BaseCode 9 in the marker's place, no counts; 11 rounds of one pair for each list in turn
    // (88 doubles), then supports and stiffeners as in the marked layout.
    std::vector<double> rounds;
    for (int round = 1; round <= 11; ++round)
        for (int list = 1; list <= 4; ++list) rounds.insert(rounds.end(), {round + list / 10.0, -round - list / 10.0});
    ASSERT_EQ(rounds.size(), 88u);
    const Channels old{Join<LONG>({{kMark, 2}, kRuHeadLongs, {9}, {1, 0, 5, 1}, kRuBlockLongs, kRuBlockLongs}),
                       Join<double>({kRuHeadDoubles, rounds, {0.25, 0.5}, kRuBlockDoubles, kRuBlockDoubles}),
                       {"old"}};
    MembDefRecord read;
    ASSERT_EQ(Read(old, read), 1);
    EXPECT_EQ(read.BaseCode, 9);
    for (int list = 1; list <= 4; ++list) {
        const steelru::PointList& points = read.Points[list - 1];
        ASSERT_EQ(points.size(), 11u) << list;
        EXPECT_EQ(points.front(), (steelru::PointPair{1 + list / 10.0, -1 - list / 10.0})) << list;
        EXPECT_EQ(points.back(), (steelru::PointPair{11 + list / 10.0, -11 - list / 10.0})) << list;
    }
    EXPECT_EQ(read.SupportsY, std::vector<double>{0.25});
    EXPECT_TRUE(read.SupportsZ.empty());
    EXPECT_EQ(read.StiffenerCode, 5);
    EXPECT_EQ(read.StiffenerList, std::vector<double>{0.5});
    EXPECT_EQ(read.BuckAxisY, codefw::BuckAxisBlock{});
    EXPECT_EQ(read.Name, "old");
}

TEST(SteelruStreamTest, Version1GetsOption1OnEveryList)
{
    struct Case {
        std::vector<LONG> start;  // before the head longs
        LONG flags;               // written
        LONG read;
    };
    const Case cases[] = {
        {{}, 0x0F, 0xFF},            // no mark: version 1
        {{kMark, 1}, 0x0F, 0xFF},    // marked version 1
        {{kMark, 1}, 0x100, 0x1F0},
        {{kMark, 2}, 0x100, 0x100},  // version 2 keeps its flags
    };
    for (const Case& c : cases) {
        std::vector<LONG> head = kRuHeadLongs;
        head[kRuPointFlagsAt] = c.flags;
        const Channels channels{Join<LONG>({c.start, head, {2929292}, kRuTailLongs}), kRuHeadDoubles, {""}};
        MembDefRecord read;
        ASSERT_EQ(Read(channels, read), 1) << c.flags;
        EXPECT_EQ(read.PointFlags, c.read) << c.start.size() << " " << c.flags;
    }
}

TEST(SteelruStreamTest, MemberLengthTurnsFactorsIntoLengths)
{
    struct Case {
        double memberLength;
        double lengthY;  // read from -0.7
        double lengthZ;  // read from 4.5
    };
    const Case cases[] = {
        {10.0, 7.0, 4.5},
        {0.0, -0.7, 4.5},    // no length known
        {1e-13, -0.7, 4.5},  // no length either
        {-1.0, -0.7, 4.5},   // as the definition object loads
    };
    for (const Case& c : cases) {
        MembDefRecord read;
        ASSERT_EQ(Read(Written(steelru_test::SampleRecord()), read, c.memberLength), 1);
        EXPECT_DOUBLE_EQ(read.BuckLengthY, c.lengthY) << c.memberLength;
        EXPECT_EQ(read.BuckLengthZ, c.lengthZ) << c.memberLength;
    }
}

TEST(SteelruStreamTest, RecordWithoutBlocksKeepsDefaultBlocks)
{
    Channels channels = Written(steelru_test::SampleRecord());
    channels.longs.resize(36);
    channels.doubles.resize(32);
    MembDefRecord read;
    ASSERT_EQ(Read(channels, read), 1);
    MembDefRecord expected = steelru_test::SampleRecord();
    expected.BuckAxisY = expected.BuckAxisZ = codefw::BuckAxisBlock{};
    EXPECT_EQ(read, expected);
}

TEST(SteelruStreamTest, NegativeCountsReadAsEmptyLists)
{
    const std::vector<LONG> tail = {-5, 0, 0, std::numeric_limits<LONG>::min(), 3, -1, 0, 0, -2};
    const Channels channels{Join<LONG>({{kMark, 2}, kRuHeadLongs, {2929292}, tail, kRuBlockLongs, kRuBlockLongs}),
                            Join<double>({kRuHeadDoubles, kRuBlockDoubles, kRuBlockDoubles}), {""}};
    MembDefRecord read = steelru_test::SampleRecord();
    ASSERT_EQ(Read(channels, read), 1);
    MembDefRecord expected;
    steelru::InitMembDefRecord(2, expected, {});
    EXPECT_EQ(read, expected);
}

TEST(SteelruStreamTest, CountBeyondTheDataFails)
{
    std::vector<LONG> tail = kRuTailLongs;
    tail[0] = std::numeric_limits<LONG>::max();
    const Channels channels{Join<LONG>({{kMark, 2}, kRuHeadLongs, {2929292}, tail}), kRuHeadDoubles, {""}};
    MembDefRecord read;
    EXPECT_EQ(Read(channels, read), 0);
}

TEST(SteelruStreamTest, FailedReadKeepsTheFieldsReadSoFarAndType2Defaults)
{
    Channels channels = Written(steelru_test::SampleRecord());
    channels.doubles.resize(4);  // lengths and two limits
    MembDefRecord read = steelru_test::SampleRecord();
    ASSERT_EQ(ReadMembDefRecord(StreamWith(channels).Get(), read, -1.0, &TextOfId), 0);
    EXPECT_EQ(read.Name, "Колонна К1");
    EXPECT_EQ(read.DeflectionLimits, (std::array<double, 4>{200.0, 180.0, 200.0, 200.0}));
    EXPECT_EQ(read.LimitSwitches, (std::array<LONG, 4>{1, 0, 1, 1}));
    EXPECT_EQ(read.BuckTypeY, 13);  // member type 2 default, not reached
    EXPECT_EQ(read.LoadY, 0);
}

TEST(SteelruStreamTest, ReaderSeeksEveryChannelToItsStart)
{
    MembDefRecord read;
    membdeftest::ExpectReaderSeeksEveryChannelToItsStart(Written(steelru_test::SampleRecord()), [&](HostDataStream* stream) {
        return ReadMembDefRecord(stream, read, -1.0);
    });
    EXPECT_EQ(read, steelru_test::SampleRecord());
}

TEST(SteelruStreamTest, FailedStreamOperationsGiveZero)
{
    using membdeftest::FailedCall;
    const FailedCall writeCases[] = {
        {host::DataStream::SlotReset, 1},       {host::DataStream::SlotWriteLong, 1},
        {host::DataStream::SlotWriteLong, 27},  {host::DataStream::SlotWriteLong, 92},
        {host::DataStream::SlotWriteDouble, 49}, {host::DataStream::SlotWriteString, 1},
    };
    // Stream operations 16 and 17 ask whether the blocks follow.
    const FailedCall readCases[] = {
        {host::DataStream::SlotSeek, 1},          {host::DataStream::SlotSeek, 3},
        {host::DataStream::SlotReadLong, 27},     {host::DataStream::SlotReadLong, 92},
        {host::DataStream::SlotReadDouble, 49},   {host::DataStream::SlotReadString, 1},
        {host::DataStream::SlotGetEndOfLongs, 1}, {host::DataStream::SlotGetEndOfDoubles, 1},
    };
    MembDefRecord read;
    membdeftest::ExpectFailedStreamCallsGiveZero(
        [](HostDataStream* stream) { return WriteMembDefRecord(MembDefRecord{}, stream); },
        [&](HostDataStream* stream) { return ReadMembDefRecord(stream, read, -1.0); }, writeCases, readCases,
        DefaultChannels(kRuHeadLongs, ""));
}

}  // namespace
