/*
 * Pins down the stream layout of a member definition record by comparing what the writer produces
 * and the reader accepts with channel contents spelled out value by value. A record is spread over
 * a longs, a doubles and a strings channel, so a value's place depends on what precedes it in its
 * own channel. Written turns a record into such contents and Read loads contents into a record;
 * older layouts are built by joining or editing them. A failed ReadMembDefRecord may leave a
 * partly filled record, while TryReadMembDefRecord must leave its target as it was.
 */
#include "modules/steeljp/definition/memb_def_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/codefw/tests/record_stream_contract.h"
#include "host/objects/call_log.h"
#include "modules/steeljp/definition/tests/sample_record.h"

namespace {

using steeljp::MembDefRecord;
using steeljp::ReadMembDefRecord;
using steeljp::TryReadMembDefRecord;
using steeljp::WriteMembDefRecord;
using membdeftest::Bits;
using membdeftest::Channels;
using membdeftest::ContentsOf;
using membdeftest::Join;
using membdeftest::StreamWith;

// Stands first in the longs channel, with the version number after it. Any other first long means
// an unmarked record, read as version 1 from that same long.
constexpr LONG kMark = std::numeric_limits<LONG>::min();  // 0x80000000

// The default record, worked out item by item from the layout tables.
// Items 5 to 17 in the longs channel (34 values; pointFlags is the 30th).
const std::vector<LONG> kHeadLongs = {
    0, 0, 0, 0,                    // 5: limitOn 1..4
    0,                             // 7: paramInt1
    7, 7, 1, 1,                    // 8: buckTypeY, buckTypeZ, paramShort1, paramShort2
    1, 0, 0,                       // 10: loadType, paramShort3, loadLevel
    1, 0, 0, 0, 0, 0, 0,           // 12: latBuckType .. lowFlangeType
    0, 1,                          // 14: eccentricity, stiffenerMode
    0, 0, 0, 0,                    // 15: deflOption, isPipe, deflCheckOn, deflCheckExtra
    4, 4, 0, 0, 255, 0, 0, 0, 0,   // 17: varForceCase Y, Z, paramShort5, 6, pointFlags, pointEditMode 1..4
};
// Items 5 to 15 take 4 + 1 + 4 + 3 + 7 + 2 + 4 = 25 values and pointFlags is the fifth of item 17,
// so its index is 25 + 4 = 29. An added or removed earlier long moves it.
constexpr std::size_t kPointFlagsAt = 29;  // in kHeadLongs
constexpr std::size_t kLimitOn1At = 0;
// Items 4 to 16 in the doubles channel (16 values).
const std::vector<double> kHeadDoubles = {
    -1.0, -1.0,                    // 4: buckLengthY, buckLengthZ
    150.0, 150.0, 250.0, 250.0,    // 6: limitValue 1..4
    1.0, 1.0,                      // 9: buckFactorY, buckFactorZ
    1.0,                           // 11: paramDouble1
    1.0, 1.0, 1.0, 1.0, 1.0,       // 13: flange factors, net factors
    0.0, 0.0,                      // 16: deflValue1, deflValue2
};
// Items 19 to 23 with every list empty (9 values).
const std::vector<LONG> kTailLongs = {0, 0, 0, 0, 3, 0, 0, 0, 0};
// A default buckling-axis block: 1 + 6 * 4 + 3 = 28 longs and 6 * 2 + 4 = 16 doubles.
const std::vector<LONG> kBlockLongs = {-1112, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0,
                                       0, 1, 2, 0, 0, 1, 2, 0, 2, 2, 1};
const std::vector<double> kBlockDoubles = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0, 0.5, 0.5};

Channels DefaultRecordChannels()
{
    // kTailLongs is made of four point list counts, paramShort4 (3), the counts of paramList1 and
    // paramList2, stiffenersRelative and the count of stiffener positions. With these lists empty,
    // no doubles stand between the head and the blocks.
    return {Join<LONG>({{kMark, 2}, kHeadLongs, {1919192}, kTailLongs, kBlockLongs, kBlockLongs}),
            Join<double>({kHeadDoubles, kBlockDoubles, kBlockDoubles}),
            {""}};
}

Channels Written(const MembDefRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    // EXPECT and not ASSERT, because googletest's ASSERT macros need a function that returns void.
    EXPECT_EQ(WriteMembDefRecord(record, stream.Get()), 1);
    return ContentsOf(stream.Get());
}

// Passes on the reader's result, 1 for success and 0 for failure. The default length of -1.0 keeps
// negative buckling lengths as the factors they are stored as.
int Read(const Channels& contents, MembDefRecord& record, double memberLength = -1.0)
{
    auto stream = StreamWith(contents);
    return ReadMembDefRecord(stream.Get(), record, memberLength);
}

TEST(MembDefStreamTest, DefaultRecordWritesTheItemTable)
{
    const Channels written = Written(MembDefRecord{});
    const Channels expected = DefaultRecordChannels();
    // 2 + 34 + 1 + 9 + 2 * 28 longs, 16 + 2 * 16 doubles, the name.
    ASSERT_EQ(written.longs.size(), 102u);
    ASSERT_EQ(written.doubles.size(), 48u);
    EXPECT_EQ(written.longs, expected.longs);
    EXPECT_EQ(written.doubles, expected.doubles);
    EXPECT_EQ(written.strings, expected.strings);
}

TEST(MembDefStreamTest, SampleRecordWritesItsFieldsInTableOrder)
{
    const Channels written = Written(steeljp_test::SampleRecord());
    // Mark and version plus the 34 head values make 36 longs; the point list marker follows at
    // index 36.
    const std::vector<LONG> head(written.longs.begin(), written.longs.begin() + 36);
    const std::vector<LONG> expectedHead = {
        kMark, 2,
        1, 0, 1, 1,                                // 5: limitOn
        123456,                                    // 7: paramInt1
        14, 5, 0, -2,                              // 8: buckTypeY, buckTypeZ, paramShort1, paramShort2
        0, -32768, 2,                              // 10: loadType, paramShort3, loadLevel
        3, 1, 1, 1000, 32767, 6, 4,                // 12: latBuckType .. uppFlangeType, lowFlangeType
        -7, 2,                                     // 14: eccentricity, stiffenerMode
        2, 1, 4, 0,                                // 15: deflOption, isPipe, deflCheckOn, deflCheckExtra
        2, 3, 5, 6, 0x1235, 1, 2, 3, 0,            // 17
    };
    EXPECT_EQ(head, expectedHead);
    // 16 head doubles and 15 from the lists: 3 pairs (6), 2 pairs (4), 2 + 1 parameter values and
    // 2 stiffener positions. Empty lists leave no gap, so only the counts among the longs tell
    // where one list ends and the next begins.
    const std::vector<double> doubles(written.doubles.begin(), written.doubles.begin() + 31);
    const std::vector<double> expectedDoubles = {
        -0.7, 4.5,                                 // 4: buckLengthY, buckLengthZ
        200.0, 180.0, 300.0, 350.0,                // 6: limitValue
        0.7, 2.1,                                  // 9: buckFactorY, buckFactorZ
        1.25,                                      // 11: paramDouble1
        0.5, 0.85, 0.9, 0.95, 0.96,                // 13: flange factors, net factors
        300.0, 500.0,                              // 16: deflValue1, deflValue2
        0.25, 1.0, 0.5, 0.8, -1.0, 0.7,            // 19: list 1
        0.4, 0.6, -1.0, 0.65,                      // 19: list 3
        1.5, -2.5, 3.25,                           // 21: paramList1, paramList2
        0.1, 0.9,                                  // 23: stiffenerPositions
    };
    EXPECT_EQ(doubles, expectedDoubles);
}

TEST(MembDefStreamTest, WriterResetsTheStreamFirst)
{
    const host::CallLogging logging;
    auto stream = StreamWith({{1, 2, 3}, {4.0}, {"old"}});
    ASSERT_EQ(WriteMembDefRecord(MembDefRecord{}, stream.Get()), 1);
    // The reset has to come before every write, since a later one would throw away what was
    // already written.
    EXPECT_EQ(stream->Log().Calls().front().slot, host::DataStream::SlotReset);
    EXPECT_EQ(ContentsOf(stream.Get()).longs.size(), 102u);
}

TEST(MembDefStreamTest, RecordsReadBackEqual)
{
    for (const MembDefRecord& record : {MembDefRecord{}, steeljp_test::SampleRecord()}) {
        MembDefRecord read;
        // A start value that is not the default shows that the reader sets the field in any case:
        // the first record must bring it back to 0.
        read.paramInt1 = 99;
        EXPECT_EQ(Read(Written(record), read), 1);
        EXPECT_EQ(read, record);
    }
}

TEST(MembDefStreamTest, SampleRecordListsTravelWithTheirCounts)
{
    // The longs carry only counts here, the entries being doubles. So this stretch is ten longs
    // whatever the list lengths, and the first block starts at 46.
    const Channels written = Written(steeljp_test::SampleRecord());
    // From the marker: lists 1..4 hold 3, 0, 2, 0 entries; paramShort4 11; paramList1 2 and
    // paramList2 1 values; stiffenersRelative 1; two stiffener positions.
    const std::vector<LONG> tail(written.longs.begin() + 36, written.longs.begin() + 46);
    EXPECT_EQ(tail, (std::vector<LONG>{1919192, 3, 0, 2, 0, 11, 2, 1, 1, 2}));
    EXPECT_EQ(written.longs[46], -1112);
    EXPECT_EQ(written.strings, (std::vector<std::string>{"Stütze B2"}));
}

// Compares bit patterns because == cannot do it: NaN is unequal to itself, and -0.0 equals 0.0.
TEST(MembDefStreamTest, DoublesTravelBitForBit)
{
    const double nan = std::bit_cast<double>(std::uint64_t{0x7FF8000000000123});
    // The top mantissa bit is clear, which makes this a signaling NaN on common platforms.
    // Arithmetic on it would set that bit and change the pattern.
    const double negativeNan = std::bit_cast<double>(std::uint64_t{0xFFF4000000000001});
    const double denormal = std::numeric_limits<double>::denorm_min();
    MembDefRecord record = steeljp_test::SampleRecord();
    record.buckLengthY = nan;
    record.buckLengthZ = -0.0;
    record.limitValue[3] = negativeNan;
    record.deflValue2 = denormal;
    record.points[0][1] = {-0.0, nan};
    record.paramList2 = {negativeNan, -0.0};
    record.buckAxisZ.itemValue2[4] = nan;
    record.buckAxisY.settings.factor4 = -0.0;

    MembDefRecord read;
    // A member length is given: neither NaN nor -0.0 is a negative length.
    ASSERT_EQ(Read(Written(record), read, 10.0), 1);
    EXPECT_EQ(Bits(read.buckLengthY), Bits(nan));
    EXPECT_EQ(Bits(read.buckLengthZ), Bits(-0.0));
    EXPECT_EQ(Bits(read.limitValue[3]), Bits(negativeNan));
    EXPECT_EQ(Bits(read.deflValue2), Bits(denormal));
    EXPECT_EQ(Bits(read.points[0][1].position), Bits(-0.0));
    EXPECT_EQ(Bits(read.points[0][1].value), Bits(nan));
    EXPECT_EQ(membdeftest::Bits(read.paramList2), membdeftest::Bits(record.paramList2));
    EXPECT_EQ(Bits(read.buckAxisZ.itemValue2[4]), Bits(nan));
    EXPECT_EQ(Bits(read.buckAxisY.settings.factor4), Bits(-0.0));

    const MembDefRecord copy = read;
    EXPECT_EQ(Bits(copy.buckLengthY), Bits(nan));
    EXPECT_EQ(Bits(copy.points[0][1].position), Bits(-0.0));
}

// A negative buckling length is a factor of the member length, a positive one is a length already.
// With 10.0 given, -0.7 becomes 0.7 * 10.0 = 7.0 and 4.5 stays; a zero or negative member length
// leaves the factor alone.
TEST(MembDefStreamTest, MemberLengthTurnsFactorsIntoLengths)
{
    struct Case {
        double memberLength;
        double lengthY;  // read from -0.7
        double lengthZ;  // read from 4.5
    };
    const Case cases[] = {
        {10.0, 7.0, 4.5},
        {0.0, -0.7, 4.5},   // no length known
        {-1.0, -0.7, 4.5},  // as the definition object loads
    };
    for (const Case& c : cases) {
        MembDefRecord read;
        ASSERT_EQ(Read(Written(steeljp_test::SampleRecord()), read, c.memberLength), 1);
        EXPECT_DOUBLE_EQ(read.buckLengthY, c.lengthY) << c.memberLength;
        EXPECT_EQ(read.buckLengthZ, c.lengthZ) << c.memberLength;
    }
}

TEST(MembDefStreamTest, UnmarkedRecordIsVersion1)
{
    std::vector<LONG> head = kHeadLongs;
    // 5 is neither the mark nor the default, so finding it in limitOn[0] proves that the reader
    // went back and took the long it had just tested.
    head[kLimitOn1At] = 5;
    head[kPointFlagsAt] = 0x0F;
    const Channels unmarked{Join<LONG>({head, {1919192}, kTailLongs, kBlockLongs, kBlockLongs}),
                            DefaultRecordChannels().doubles, {"old"}};
    MembDefRecord read;
    ASSERT_EQ(Read(unmarked, read), 1);
    MembDefRecord expected;
    expected.name = "old";
    expected.limitOn[0] = 5;
    expected.pointFlags = 0xFF;  // option 1 added on every list
    EXPECT_EQ(read, expected);

    // A marked record of version 1 gets the same.
    const Channels marked{Join<LONG>({{kMark, 1}, head, {1919192}, kTailLongs}), kHeadDoubles, {"old"}};
    ASSERT_EQ(Read(marked, read), 1);
    EXPECT_EQ(read.pointFlags, 0xFF);
    // None of the bits that a version 1 read adds are set in 0x100, so version 2 must return it as
    // it is.
    head[kPointFlagsAt] = 0x100;
    const Channels version2{Join<LONG>({{kMark, 2}, head, {1919192}, kTailLongs}), kHeadDoubles, {""}};
    ASSERT_EQ(Read(version2, read), 1);
    EXPECT_EQ(read.pointFlags, 0x100);
}

TEST(MembDefStreamTest, OlderPointListMarkerReadsAlike)
{
    Channels channels = Written(steeljp_test::SampleRecord());
    ASSERT_EQ(channels.longs[36], 1919192);
    // Only the marker changes; the counts and entries behind it have the same layout under both
    // values.
    channels.longs[36] = 1919191;
    MembDefRecord read;
    ASSERT_EQ(Read(channels, read), 1);
    EXPECT_EQ(read, steeljp_test::SampleRecord());
}

TEST(MembDefStreamTest, OldPointListsAreElevenRowsOfFourPairs)
{
    // paramShort4 (9) in place of the marker; no counts; 11 rows of one pair per list.
    std::vector<double> rows;
    // Rows form the outer loop, so the first pairs of all four lists come before any second pair.
    // Row 1 gives 1.1, -1.1 for list 1, then 1.2, -1.2 for list 2; 11 * 4 * 2 = 88 doubles in all.
    for (int row = 1; row <= 11; ++row)
        for (int list = 1; list <= 4; ++list) rows.insert(rows.end(), {row + list / 10.0, -row - list / 10.0});
    // A long that is neither marker is paramShort4 itself. The four zeros behind it are the counts
    // of paramList1 and paramList2, stiffenersRelative and the stiffener count.
    const Channels old{Join<LONG>({{kMark, 2}, kHeadLongs, {9}, {0, 0, 0, 0}}),
                       Join<double>({kHeadDoubles, rows}), {""}};
    MembDefRecord read;
    ASSERT_EQ(Read(old, read), 1);
    EXPECT_EQ(read.paramShort4, 9);
    for (int list = 1; list <= 4; ++list) {
        const modulecore::PointList& points = read.points[list - 1];
        ASSERT_EQ(points.size(), 11u) << list;
        EXPECT_EQ(points.front(), (modulecore::PointPair{1 + list / 10.0, -1 - list / 10.0})) << list;
        EXPECT_EQ(points.back(), (modulecore::PointPair{11 + list / 10.0, -11 - list / 10.0})) << list;
    }
    EXPECT_TRUE(read.paramList1.empty());
    EXPECT_EQ(read.buckAxisY, codefw::BuckAxisBlock{});
}

TEST(MembDefStreamTest, RecordWithoutBlocksKeepsDefaultBlocks)
{
    Channels channels = Written(steeljp_test::SampleRecord());
    channels.longs.resize(46);  // up to the stiffener positions
    // A block has 16 doubles whatever its item lists hold, as their entries are longs; two blocks
    // make 32.
    channels.doubles.resize(channels.doubles.size() - 32);
    MembDefRecord read;
    ASSERT_EQ(Read(channels, read), 1);
    MembDefRecord expected = steeljp_test::SampleRecord();
    expected.buckAxisY = expected.buckAxisZ = codefw::BuckAxisBlock{};
    EXPECT_EQ(read, expected);
}

// A block whose first long is not -1112 has the older layout. Each item then has exactly one list
// number where the count would be, even when itemHasValues is 0, so a block takes 6 * 4 + 2 = 26
// longs and 6 * 2 + 2 = 14 doubles.
TEST(MembDefStreamTest, UnmarkedBlocksCarryOneNumberPerItem)
{
    // Each item: itemHasValues, itemKindA, itemKindB, its number; then mode1, mode2.
    const std::vector<LONG> blockLongs = {1, 2, 3, 41, 0, 1, 1, 42, 0, 2, 2, 43, 1, 1, 3, 44,
                                          0, 2, 1, 45, 0, 1, 2, 46, 3, 1};
    // Each item: itemValue1, itemValue2; then factor1, factor2.
    const std::vector<double> blockDoubles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0.9, 0.8};
    const Channels channels{Join<LONG>({{kMark, 2}, kHeadLongs, {1919192}, kTailLongs, blockLongs, blockLongs}),
                            Join<double>({kHeadDoubles, blockDoubles, blockDoubles}), {""}};
    MembDefRecord read;
    ASSERT_EQ(Read(channels, read), 1);
    for (const codefw::BuckAxisBlock* block : {&read.buckAxisY, &read.buckAxisZ}) {
        EXPECT_EQ(block->itemHasValues, (std::array<LONG, 6>{1, 0, 0, 1, 0, 0}));
        EXPECT_EQ(block->itemKindA, (std::array<SHORT, 6>{2, 1, 2, 1, 2, 1}));
        EXPECT_EQ(block->itemKindB, (std::array<SHORT, 6>{3, 1, 2, 3, 1, 2}));
        EXPECT_EQ(block->itemList[0], std::vector<LONG>{41});
        EXPECT_EQ(block->itemList[5], std::vector<LONG>{46});
        EXPECT_EQ(block->itemValue1, (std::array<double, 6>{1, 3, 5, 7, 9, 11}));
        EXPECT_EQ(block->itemValue2, (std::array<double, 6>{2, 4, 6, 8, 10, 12}));
        // Only the first four settings come from the stream; 0.5, 0.5 and 1 are a block's defaults
        // and must survive.
        EXPECT_EQ(block->settings, (codefw::BuckSettings{3, 1, 0.9, 0.8, 0.5, 0.5, 1}));
    }
}

TEST(MembDefStreamTest, NegativeCountsReadAsEmptyLists)
{
    // The negative numbers stand at the counts of lists 1 and 4, of paramList1 and of the
    // stiffener positions. The smallest LONG is a case of its own, as negating it overflows.
    std::vector<LONG> tail = {-5, 0, 0, std::numeric_limits<LONG>::min(), 3, -1, 0, 0, -2};
    const Channels channels{Join<LONG>({{kMark, 2}, kHeadLongs, {1919192}, tail, kBlockLongs, kBlockLongs}),
                            DefaultRecordChannels().doubles, {""}};
    // Starts filled, so a list that the reader merely skipped would keep the sample's entries and
    // fail the comparison.
    MembDefRecord read = steeljp_test::SampleRecord();
    ASSERT_EQ(Read(channels, read), 1);
    EXPECT_EQ(read, MembDefRecord{});
}

TEST(MembDefStreamTest, CountBeyondTheDataFails)
{
    std::vector<LONG> tail = kTailLongs;
    // List 1 claims 2147483647 pairs while the doubles end with the head. At two doubles a pair,
    // the number needed does not even fit a 32-bit LONG.
    tail[0] = std::numeric_limits<LONG>::max();
    const Channels channels{Join<LONG>({{kMark, 2}, kHeadLongs, {1919192}, tail}), kHeadDoubles, {""}};
    MembDefRecord read;
    EXPECT_EQ(Read(channels, read), 0);
}

// Every cut of any channel fails, except a cut of the blocks as a whole, which reads as a record
// without blocks.
TEST(MembDefStreamTest, TruncatedStreamsFailAndLeaveTheTargetUnchanged)
{
    const Channels full = Written(steeljp_test::SampleRecord());
    // 2 + 34 + 1 + 9 longs. A cut exactly here still reads, because one channel at its end is
    // enough to mean no blocks, even if the other still holds block data.
    const std::size_t longsBeforeBlocks = 46;
    const std::size_t doublesBeforeBlocks = full.doubles.size() - 32;
    // The name and list 4 differ from both the defaults and the sample, so a reset or a partial
    // load of the target would show.
    const MembDefRecord before = [] {
        MembDefRecord r;
        r.name = "kept";
        r.points[3] = {{0.5, 1.0}, {-1.0, 1.0}};
        return r;
    }();
    auto check = [&](const Channels& cut, int expected, const std::string& what) {
        MembDefRecord target = before;
        auto stream = StreamWith(cut);
        EXPECT_EQ(TryReadMembDefRecord(stream.Get(), target, -1.0), expected) << what;
        if (expected == 0) {
            EXPECT_EQ(target, before) << what;
        }
    };
    for (std::size_t n = 0; n < full.longs.size(); ++n) {
        Channels cut = full;
        cut.longs.resize(n);
        check(cut, n == longsBeforeBlocks ? 1 : 0, "longs cut at " + std::to_string(n));
    }
    for (std::size_t n = 0; n < full.doubles.size(); ++n) {
        Channels cut = full;
        cut.doubles.resize(n);
        check(cut, n == doublesBeforeBlocks ? 1 : 0, "doubles cut at " + std::to_string(n));
    }
    Channels noName = full;
    noName.strings.clear();
    check(noName, 0, "no name");
}

TEST(MembDefStreamTest, FailedReadKeepsTheFieldsReadSoFar)
{
    Channels channels = Written(steeljp_test::SampleRecord());
    // Items are read in number order across the channels. By the time the doubles run out, the
    // name and items 4 and 5 are in and item 6 has 200.0 and 180.0; limit values 3 and 4 keep
    // their default 250.0.
    channels.doubles.resize(4);  // lengths and two limit values
    MembDefRecord read;
    ASSERT_EQ(Read(channels, read), 0);
    EXPECT_EQ(read.name, "Stütze B2");
    EXPECT_EQ(read.limitValue, (std::array<double, 4>{200.0, 180.0, 250.0, 250.0}));
    EXPECT_EQ(read.limitOn, (std::array<LONG, 4>{1, 0, 1, 1}));
    // A default-constructed record holds 7 in this field, so the 0 shows that the reader filled in
    // its own starting values first.
    EXPECT_EQ(read.buckTypeY, 0);  // member type 2 default, not reached
}

// With nothing to read, the reader fails and leaves just its starting values. They replace the
// whole earlier record, and the name comes from the text callback, asked for id 21026.
TEST(MembDefStreamTest, ReaderStartsFromMemberType2)
{
    auto stream = StreamWith({});
    MembDefRecord read = steeljp_test::SampleRecord();
    EXPECT_EQ(ReadMembDefRecord(stream.Get(), read, -1.0, [](UINT id) { return "text " + std::to_string(id); }), 0);
    MembDefRecord expected;
    steeljp::InitMembDefRecord(2, expected, [](UINT id) { return "text " + std::to_string(id); });
    EXPECT_EQ(expected.name, "text 21026");
    EXPECT_EQ(read, expected);
}

TEST(MembDefStreamTest, ReaderSeeksEveryChannelToItsStart)
{
    MembDefRecord read;
    membdeftest::ExpectReaderSeeksEveryChannelToItsStart(Written(steeljp_test::SampleRecord()), [&](HostDataStream* stream) {
        return ReadMembDefRecord(stream, read, -1.0);
    });
    EXPECT_EQ(read, steeljp_test::SampleRecord());
}

TEST(MembDefStreamTest, FailedStreamOperationsGiveZero)
{
    using membdeftest::FailedCall;
    // The number tells which call of the operation fails, counted from 1. Calls 102 and 48 write
    // the last long and the last double of a default record.
    const FailedCall writeCases[] = {
        {host::DataStream::SlotReset, 1},        {host::DataStream::SlotWriteLong, 1},
        {host::DataStream::SlotWriteLong, 102},  {host::DataStream::SlotWriteDouble, 48},
        {host::DataStream::SlotWriteString, 1},
    };
    // Seeks 1 and 3 are the first and last of one seek per channel. A failed query for a channel's
    // end must fail the read and not pass for a record without blocks.
    const FailedCall readCases[] = {
        {host::DataStream::SlotSeek, 1},         {host::DataStream::SlotSeek, 3},
        {host::DataStream::SlotReadLong, 102},   {host::DataStream::SlotReadString, 1},
        {host::DataStream::SlotGetEndOfLongs, 1}, {host::DataStream::SlotGetEndOfDoubles, 1},
    };
    MembDefRecord read;
    membdeftest::ExpectFailedStreamCallsGiveZero(
        [](HostDataStream* stream) { return WriteMembDefRecord(MembDefRecord{}, stream); },
        [&](HostDataStream* stream) { return ReadMembDefRecord(stream, read, -1.0); }, writeCases, readCases,
        DefaultRecordChannels());
}

// An unmarked record is rewound to its first long; a rewind that fails fails the read.
TEST(MembDefStreamTest, FailedRewindOfAnUnmarkedRecordGivesZero)
{
    Channels channels = DefaultRecordChannels();
    channels.longs.erase(channels.longs.begin(), channels.longs.begin() + 2);
    auto stream = StreamWith(channels);
    // One seek for each of the three channels comes first, so the rewind is the fourth.
    stream->Log().FailCall(host::DataStream::SlotSeek, 4, E_FAIL);
    MembDefRecord read;
    EXPECT_EQ(ReadMembDefRecord(stream.Get(), read, -1.0), 0);
}

TEST(MembDefStreamTest, GarbageNeverReadsPastTheStream)
{
    // The fixed seed repeats the same rounds on every run with a given standard library, so the
    // round number in a failure message is enough to find the case again.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<LONG> anyLong(std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max());
    std::uniform_int_distribution<LONG> smallLong(-3, 20);
    std::uniform_int_distribution<int> length(0, 200);
    for (int round = 0; round < 300; ++round) {
        Channels garbage;
        const int longs = length(random);
        // Odd rounds draw from the whole LONG range. Even rounds stay within -3 to 20, where
        // values can pass as list counts and lead the reader further in.
        for (int i = 0; i < longs; ++i) garbage.longs.push_back(round % 2 ? anyLong(random) : smallLong(random));
        const int doubles = length(random);
        // Makes each double from 64 random bits, so NaNs and infinities can occur. The cast to
        // ULONG keeps a negative low half from sign-extending over the high half.
        for (int i = 0; i < doubles; ++i)
            garbage.doubles.push_back(std::bit_cast<double>((std::uint64_t{static_cast<ULONG>(anyLong(random))} << 32) |
                                                            static_cast<ULONG>(anyLong(random))));
        garbage.strings = {"x"};
        MembDefRecord target = steeljp_test::SampleRecord();
        auto stream = StreamWith(garbage);
        // Garbage may happen to form a readable record, so success is allowed and its values are
        // not checked.
        if (TryReadMembDefRecord(stream.Get(), target, 3.0) == 0) {
            EXPECT_EQ(target, steeljp_test::SampleRecord()) << round;
        }
    }
}

}  // namespace
