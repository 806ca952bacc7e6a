#include "modules/steeluk/definition/memb_def_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "common/codefw/tests/record_stream_contract.h"
#include "modules/steeluk/definition/tests/sample_record.h"

namespace {

using membdeftest::Channels;
using membdeftest::ContentsOf;
using membdeftest::Join;
using membdeftest::StreamWith;
using steeluk::MembDefRecord;
using steeluk::ReadMembDefRecord;
using steeluk::WriteMembDefRecord;

constexpr LONG kMark = std::numeric_limits<LONG>::min();  // 0x80000000

// Places in the longs channel of a record of version 2: the mark and the version, the four
// serviceability switches (2..5), SpareFlag (6), then the BS block's longs from SuppCondY (7) to
// Thermique (20), the points part's eight longs (21..28), the marker (29), the four list counts
// (30..33), StiffenersMode (34) and the count of the stiffener positions (35).
constexpr std::size_t kSuppCondYAt = 7;
constexpr std::size_t kSuppCondZAt = 8;
constexpr std::size_t kLoadLevelAt = 12;
constexpr std::size_t kCurveZAt = 19;
constexpr std::size_t kPointsFlagsAt = 24;
constexpr std::size_t kLastSelectionAt = 28;
constexpr std::size_t kMarkerAt = 29;
constexpr std::size_t kFirstCountAt = 30;
constexpr std::size_t kStiffenerCountAt = 35;
// In the doubles channel: CoefY and CoefZ.
constexpr std::size_t kCoefYAt = 8;
constexpr std::size_t kCoefZAt = 9;

// The doubles of a default record before the blocks (23 values).
const std::vector<double> kDefaultDoubles = {
    -1.0, -1.0, 1.0, 1.0,        // SystemLengthY, Z, 3, 4
    150.0, 150.0, 200.0, 200.0,  // DispXLimit, DispYLimit, DeflYLimit, DeflZLimit
    1.0, 1.0,                    // CoefY, CoefZ
    1.0,                         // LoadLevelValue
    1.0, 1.0,                    // UppFlangeCoef, LowFlangeCoef
    -1.0, -1.0, -1.0,            // CoefmLT, CoefmY, CoefmZ
    1.0, 1.0,                    // Anetto, Avnetto
    1.0, 1.1, 1.25,              // BsFactor1, BsFactor2, BsFactor3
    0.0, 0.0,                    // CamberY, CamberZ
};
// A default buckling-axis block: 1 + 6 * 4 + 3 = 28 longs and 6 * 2 + 4 = 16 doubles.
const std::vector<LONG> kBlockLongs = {-1112, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0,
                                       0, 1, 2, 0, 0, 1, 2, 0, 2, 2, 1};
const std::vector<double> kBlockDoubles = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0, 0.5, 0.5};

// What a member type changes in the longs of a default record.
struct Layout {
    std::vector<LONG> serviceOn;  // DispXOn, DispYOn, DeflYOn, DeflZOn
    LONG suppCond;
    LONG momentCase;
    LONG laterBuck;
    LONG flange;
    std::string name;
};

std::vector<LONG> HeadLongs(const Layout& l)
{
    return Join<LONG>({{kMark, 2},
                       l.serviceOn,
                       {0},  // SpareFlag
                       {l.suppCond, l.suppCond, l.momentCase, l.momentCase, l.momentCase,
                        2,  // LoadLevel
                        l.laterBuck, l.flange, l.flange,
                        1, 1,  // BsShort1, BsShort2
                        0, 0,  // CurveY, CurveZ
                        1},    // Thermique
                       {0, 0, 0, 255, 0, 0, 0, 0}});  // DeflOption, CamberOn, CamberMode, PointsFlags, PointsSel
}

Channels DefaultChannels(const Layout& l)
{
    return {Join<LONG>({HeadLongs(l), {2929292, 0, 0, 0, 0, 0, 0}, kBlockLongs, kBlockLongs}),
            Join<double>({kDefaultDoubles, kBlockDoubles, kBlockDoubles}),
            {l.name}};
}

const Layout kOtherType{{0, 0, 0, 0}, 9, 5, 2, 33, "K"};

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

// The defaults of each member type, as the definition record's table gives them.
TEST(SteelukStreamTest, DefaultRecordOfEachMemberTypeWritesTheLayout)
{
    struct Case {
        LONG memberType;
        Layout layout;
    };
    const Case cases[] = {
        {2, {{0, 0, 0, 0}, 9, 5, 2, 33, "text 30"}},
        {3, {{0, 0, 1, 1}, 9, 5, 0, 2, "text 32"}},  // a beam: deflections, quarter-point factors
        {4, {{1, 1, 0, 0}, 0, 0, 0, 2, "text 31"}},  // a column: displacements, support 0
        {7, {{0, 0, 0, 0}, 9, 5, 2, 33, "text 30"}},
    };
    for (const Case& c : cases) {
        MembDefRecord record;
        steeluk::InitMembDefRecord(c.memberType, record, TextOfId);
        const Channels written = Written(record);
        const Channels expected = DefaultChannels(c.layout);
        EXPECT_EQ(written.longs, expected.longs) << c.memberType;
        EXPECT_EQ(membdeftest::Bits(written.doubles), membdeftest::Bits(expected.doubles)) << c.memberType;
        EXPECT_EQ(written.strings, expected.strings) << c.memberType;
        MembDefRecord read;
        ASSERT_EQ(Read(written, read), 1) << c.memberType;
        EXPECT_EQ(read, record) << c.memberType;
    }
    // Without a language library the name stays empty.
    MembDefRecord record;
    record.Name = "old";
    steeluk::InitMembDefRecord(3, record, {});
    EXPECT_EQ(record.Name, "");
    EXPECT_EQ(record.ServiceOn, (std::array<LONG, 4>{0, 0, 1, 1}));
}

// Every field travels, the BS block's fields that no key reaches included.
TEST(SteelukStreamTest, EveryFieldRoundTrips)
{
    const MembDefRecord sample = steeluk_test::SampleRecord();
    MembDefRecord read;
    ASSERT_EQ(Read(Written(sample), read), 1);
    EXPECT_EQ(read, sample);
    EXPECT_EQ(read.params.BsShort2, 300);
    const std::vector<double> factors{read.params.BsFactor1, read.params.BsFactor2, read.params.BsFactor3};
    EXPECT_EQ(membdeftest::Bits(factors), membdeftest::Bits(std::vector<double>{1.05, 1.15, 1.3}));
}

// Data of the first layout has no mark and version: its first long is DispXOn, and every point
// list gets option 1 (bits 0xF0).
TEST(SteelukStreamTest, DataWithoutTheMarkIsVersionOne)
{
    Channels data = DefaultChannels(kOtherType);
    data.longs.erase(data.longs.begin(), data.longs.begin() + 2);
    data.longs[0] = 1;                          // DispXOn
    data.longs[kPointsFlagsAt - 2] = 0x0100;
    MembDefRecord read;
    ASSERT_EQ(Read(data, read), 1);
    EXPECT_EQ(read.ServiceOn[steeluk::kDispX], 1);
    EXPECT_EQ(read.PointsFlags, 0x01F0);  // 0x0100 | 0xF0
    EXPECT_EQ(read.Name, "K");
}

// Data of the 1919191 layout numbered the last four support conditions two higher; its 12 (the
// lengths from the point list) becomes 11 with factor 1.0. The marker 2929292 keeps the codes.
TEST(SteelukStreamTest, OlderMarkerConvertsTheSupportCodes)
{
    struct Case {
        LONG stored;
        SHORT olderRead;
        double olderCoef;  // factor stored 0.7
    };
    const Case cases[] = {
        {9, 7, 0.7}, {10, 8, 0.7}, {11, 9, 0.7}, {12, 11, 1.0}, {8, 8, 0.7}, {0, 0, 0.7}, {1000, 1000, 0.7},
    };
    for (const Case& c : cases) {
        Channels data = DefaultChannels(kOtherType);
        data.longs[kSuppCondYAt] = c.stored;
        data.longs[kSuppCondZAt] = c.stored;
        data.doubles[kCoefYAt] = 0.7;
        data.doubles[kCoefZAt] = 0.7;
        MembDefRecord read;
        ASSERT_EQ(Read(data, read), 1) << c.stored;
        EXPECT_EQ(read.params.SuppCondY, c.stored) << c.stored;
        EXPECT_EQ(read.params.CoefY, 0.7) << c.stored;
        data.longs[kMarkerAt] = 1919191;
        ASSERT_EQ(Read(data, read), 1) << c.stored;
        EXPECT_EQ(read.params.SuppCondY, c.olderRead) << c.stored;
        EXPECT_EQ(read.params.SuppCondZ, c.olderRead) << c.stored;
        EXPECT_EQ(read.params.CoefY, c.olderCoef) << c.stored;
        EXPECT_EQ(read.params.CoefZ, c.olderCoef) << c.stored;
    }
    // The two axes convert each on its own.
    Channels data = DefaultChannels(kOtherType);
    data.longs[kMarkerAt] = 1919191;
    data.longs[kSuppCondYAt] = 12;
    data.longs[kSuppCondZAt] = 9;
    data.doubles[kCoefZAt] = 0.7;
    MembDefRecord read;
    ASSERT_EQ(Read(data, read), 1);
    EXPECT_EQ(read.params.SuppCondY, 11);
    EXPECT_EQ(read.params.CoefY, 1.0);
    EXPECT_EQ(read.params.SuppCondZ, 7);
    EXPECT_EQ(read.params.CoefZ, 0.7);
}

// Without a list marker the long in its place is StiffenersMode, and eleven rounds of one pair
// for each list follow in the doubles channel (44 pairs), then the stiffener positions.
TEST(SteelukStreamTest, DataWithoutTheListMarkerReadsElevenRoundsOfPairs)
{
    Channels data = DefaultChannels(kOtherType);
    data.longs.resize(kMarkerAt);
    data.longs.push_back(1);  // StiffenersMode
    data.longs.push_back(2);  // two stiffener positions
    data.doubles.resize(kDefaultDoubles.size());
    for (int pair = 0; pair < 44; ++pair) {
        data.doubles.push_back(pair);        // position: the pair's number
        data.doubles.push_back(pair + 0.5);  // value
    }
    data.doubles.push_back(0.25);
    data.doubles.push_back(0.75);
    MembDefRecord read;
    ASSERT_EQ(Read(data, read), 1);
    EXPECT_EQ(read.StiffenersMode, 1);
    for (int list = 0; list < 4; ++list) {
        ASSERT_EQ(read.Points[list].size(), 11u) << list;
        // Round k holds pairs 4k .. 4k + 3, one for each list.
        EXPECT_EQ(read.Points[list][0].position, list);
        EXPECT_EQ(read.Points[list][10].position, 40 + list);
        EXPECT_EQ(read.Points[list][10].value, 40.5 + list);
    }
    EXPECT_EQ(read.StiffenerPositions, (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(read.BuckAxisY, codefw::BuckAxisBlock{});  // no data after the positions: the defaults
    // Fewer than 44 pairs and the two positions is a failed read.
    data.doubles.pop_back();
    EXPECT_EQ(Read(data, read), 0);
}

TEST(SteelukStreamTest, MemberLengthResolvesNegativeLengths)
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
    const Channels written = Written(steeluk_test::SampleRecord());
    for (const Case& c : cases) {
        MembDefRecord read;
        ASSERT_EQ(Read(written, read, c.memberLength), 1);
        const std::array<double, 4> lengths{read.SystemLengthY, read.SystemLengthZ, read.SystemLength3,
                                            read.SystemLength4};
        for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(lengths[k], c.lengths[k]) << c.memberLength << " " << k;
    }
    // SystemLength3 = -0.5 of a 6 m member is 3 m.
    MembDefRecord half;
    half.SystemLength3 = -0.5;
    MembDefRecord read;
    ASSERT_EQ(Read(Written(half), read, 6.0), 1);
    EXPECT_EQ(read.SystemLength3, 3.0);
    EXPECT_EQ(read.SystemLength4, 1.0);
}

// The blocks are read only when the stream says both the longs and the doubles go on.
TEST(SteelukStreamTest, BucklingBlocksOnlyWhenBothChannelsGoOn)
{
    const MembDefRecord sample = steeluk_test::SampleRecord();
    const Channels whole = Written(sample);
    constexpr std::size_t kLongsBeforeBlocks = kStiffenerCountAt + 1;
    struct Case {
        const char* what;
        bool cutLongs, cutDoubles;
    };
    const Case cases[] = {{"no longs or doubles", true, true}, {"no doubles", false, true}, {"no longs", true, false}};
    for (const Case& c : cases) {
        Channels data = whole;
        if (c.cutLongs) data.longs.resize(kLongsBeforeBlocks);
        if (c.cutDoubles) data.doubles.resize(data.doubles.size() - 2 * kBlockDoubles.size());
        MembDefRecord read;
        ASSERT_EQ(Read(data, read), 1) << c.what;
        EXPECT_EQ(read.BuckAxisY, codefw::BuckAxisBlock{}) << c.what;
        EXPECT_EQ(read.BuckAxisZ, codefw::BuckAxisBlock{}) << c.what;
        EXPECT_EQ(read.StiffenerPositions, sample.StiffenerPositions) << c.what;
    }
    MembDefRecord read;
    ASSERT_EQ(Read(whole, read), 1);
    EXPECT_EQ(read.BuckAxisZ, sample.BuckAxisZ);
}

// Counts come from outside: a negative one reads nothing, and one beyond the data fails the read
// without reserving for it.
TEST(SteelukStreamTest, CountsReadOnlyWhatIsThere)
{
    Channels data = DefaultChannels(kOtherType);
    data.longs[kFirstCountAt] = -3;
    data.longs[kStiffenerCountAt] = -1;
    MembDefRecord read;
    ASSERT_EQ(Read(data, read), 1);
    EXPECT_TRUE(read.Points[0].empty());
    EXPECT_TRUE(read.StiffenerPositions.empty());
    EXPECT_EQ(read.BuckAxisY, codefw::BuckAxisBlock{});
    for (std::size_t at : {kFirstCountAt, kFirstCountAt + 3, kStiffenerCountAt}) {
        Channels big = DefaultChannels(kOtherType);
        big.longs[at] = std::numeric_limits<LONG>::max();
        EXPECT_EQ(Read(big, read), 0) << at;
    }
}

// A 16-bit field whose long does not fit fails the read: 65547 cut to 16 bits would be code 11.
TEST(SteelukStreamTest, LongsBeyondSixteenBitsFailTheRead)
{
    for (std::size_t at : {kSuppCondYAt, kSuppCondZAt, kLoadLevelAt, kCurveZAt, kLastSelectionAt}) {
        Channels data = DefaultChannels(kOtherType);
        MembDefRecord read;
        ASSERT_EQ(Read(data, read), 1) << at;
        data.longs[at] = 65547;  // 0x1000B
        EXPECT_EQ(Read(data, read), 0) << at;
        data.longs[at] = -32769;
        EXPECT_EQ(Read(data, read), 0) << at;
    }
}

TEST(SteelukStreamTest, ReaderSeeksEveryChannelToItsStart)
{
    membdeftest::ExpectReaderSeeksEveryChannelToItsStart(Written(steeluk_test::SampleRecord()),
                                                         [](HostDataStream* stream) {
                                                             MembDefRecord read;
                                                             return ReadMembDefRecord(stream, read, -1.0);
                                                         });
}

TEST(SteelukStreamTest, FailedStreamCallsGiveZero)
{
    using host::DataStream;
    const membdeftest::FailedCall writes[] = {
        {DataStream::SlotReset, 1},      {DataStream::SlotWriteLong, 1},   {DataStream::SlotWriteLong, 30},
        {DataStream::SlotWriteLong, 40}, {DataStream::SlotWriteDouble, 1}, {DataStream::SlotWriteDouble, 23},
        {DataStream::SlotWriteString, 1},
    };
    const membdeftest::FailedCall reads[] = {
        {DataStream::SlotReadLong, 1},   {DataStream::SlotReadLong, 30},    {DataStream::SlotReadLong, 36},
        {DataStream::SlotReadDouble, 1}, {DataStream::SlotReadDouble, 23},  {DataStream::SlotReadString, 1},
        {DataStream::SlotGetEndOfLongs, 1}, {DataStream::SlotGetEndOfDoubles, 1},
    };
    const MembDefRecord sample = steeluk_test::SampleRecord();
    membdeftest::ExpectFailedStreamCallsGiveZero(
        [&](HostDataStream* stream) { return WriteMembDefRecord(sample, stream); },
        [](HostDataStream* stream) {
            MembDefRecord read;
            return ReadMembDefRecord(stream, read, -1.0);
        },
        writes, reads, Written(sample));
}

}  // namespace
