/*
 * Checks how a MEMB_Definition is written to a host data stream and read back. The stream has
 * separate channels of longs, doubles and strings, so an item's place is its index within its own
 * channel. Written and Read turn a record into plain Channels and back, which lets a test cut,
 * patch or rebuild the contents between the two. The tests cover the item order, the older layout
 * without a marker, short and failing streams, and the values taken by fields the stream lacks.
 * The fixture's tests run without a host definition, while the last test supplies one itself.
 */
#include "common/timberfw/member_data_stream.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "common/timberfw/member_defaults.h"
#include "common/timberfw/tests/host_default_sources.h"
#include "host/objects/call_log.h"

namespace {

using hostexchange::Channels;
using hostexchange::ContentsOf;
using hostexchange::Join;
using hostexchange::StreamWith;
using timberfw::BuildMemberDefinition;
using timberfw::MemberDataFromHost;
using timberfw::MemberDataToHost;

// Written straight after the 36 longs of the head. A reader that finds another value there takes
// the stream for the old layout, in which IntBracesBits has that place.
constexpr LONG kMarker = 1919191;

// Over a host that gives no definition, so that the fields a stream does not carry hold what the
// record held.
class MemberDataStream : public ::testing::Test {
    timberfw::ScopedHostDefaultSource noHost_{&timberfw_test::NoHostDefinition};
};

// The write is checked with a non-fatal expectation, so the contents come back even when it fails.
Channels Written(const MEMB_Definition& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(MemberDataToHost(record, stream.Get()), 1);
    return ContentsOf(stream.Get());
}

// Passes the reader's answer on unchecked, because several tests expect 0. The record is both
// input and output: what it holds beforehand can show through in fields the stream lacks.
int Read(const Channels& contents, MEMB_Definition& record)
{
    auto stream = StreamWith(contents);
    return MemberDataFromHost(stream.Get(), record);
}

MEMB_Definition DefaultOf(LONG memberType)
{
    MEMB_Definition record;
    BuildMemberDefinition(memberType, record);
    return record;
}

// A default definition of member type 3, item by item (the host's fields at 0).
const std::vector<LONG> kType3HeadLongs = {
    6, 6, 6, 6, 0, 0,     // 6-11: support types, deflection flags
    0, 0, 0, 0,           // 16-19: AuxShortsA
    0, 1,                 // 24, 25: LaterBuck, AuxShortB
    1, 1,                 // 27, 28: LowFlange, UppFlange
    0, 1, 1, 0, 0, 0,     // 31-36: AuxShortC, LoadY, LoadYAux, AuxShortsD
    1, 0, 0, 0, 0, 0, 0,  // 44-50: TimbClass .. MoisFull
    0, 0, 0, 0,           // 51-53, 56: CheckSwitch, Option1, CheckOption2, IsPipe
    0, 0, 0, 0, 0,        // 57-61: PointFlags, AuxShortsF
};
// The longs after the marker, except the last one of the stream. Item 70 is a count of 2 followed
// by its two values, whereas item 71 has its count of 6 here and its six values among the doubles.
const std::vector<LONG> kEmptyListLongs = {
    0, 0, 0, 0,     // 63-66: point list counts
    0,              // 67: IntBracesBits
    0, 0,           // 68, 69: brace counts
    2, 0, 0,        // 70: CurveInts
    6,              // 71: CurveValues count
};
const std::vector<double> kType3Doubles = {
    0, 0, 0, 0,                       // 2-5: LengthFactor
    0, 0, 0, 0,                       // 12-15: limit divisors
    1.0, 1.0, 1.0, 1.0,               // 20-23: CoefY, CoefZ, AuxDoublesA
    0,                                // 26: AuxDoubleB
    0, 0,                             // 29, 30: flange coefficients
    0, 1.3, 0, 300.0, 300.0, 0, 0,    // 37-43
    0, 0,                             // 54, 55: InitDeflY, InitDeflZ
    0, 0, 0, 0, 0, 1.0,               // 71: CurveValues
    0,                                // 72: Fire_surfprot
};

TEST_F(MemberDataStream, DefaultOfType3WritesTheItemTable)
{
    const Channels written = Written(DefaultOf(3));
    // 36 head longs, the marker, 11 list longs and a final 0 for IsDrectSolid make 49.
    EXPECT_EQ(written.longs, Join<LONG>({kType3HeadLongs, {kMarker}, kEmptyListLongs, {0}}));
    EXPECT_EQ(written.doubles, kType3Doubles);
    EXPECT_EQ(written.strings, std::vector<std::string>{""});
}

// 49 longs, 31 doubles and 1 string for empty lists, the marker after the 36 longs of the head.
TEST_F(MemberDataStream, DefaultOfEveryTypeStreamsWithItsCountsAndReadsBackEqual)
{
    for (LONG type : {1, 2, 3, 4}) {
        SCOPED_TRACE(type);
        const MEMB_Definition record = DefaultOf(type);
        const Channels written = Written(record);
        ASSERT_EQ(written.longs.size(), 49u);
        EXPECT_EQ(written.doubles.size(), 31u);
        EXPECT_EQ(written.strings.size(), 1u);
        EXPECT_EQ(written.longs[36], kMarker);
        MEMB_Definition read;
        ASSERT_EQ(Read(written, read), 1);
        EXPECT_TRUE(read == record);
    }
}

// Every streamed field away from its default, 16-bit fields with their sign.
MEMB_Definition Sample()
{
    MEMB_Definition r = DefaultOf(4);
    r.Name = "GL24h rafter";
    r.LengthFactor = {-1.0, 3.5, 0.7, -0.5};
    // This and the next value are the two ends of the 16-bit range, so a lost sign or a clipped
    // value would show.
    r.SuppCondY = 2;
    r.SuppCondZ = -32768;
    r.SuppCond3 = 32767;
    r.SuppCond4 = 5;
    r.DeflFlagsY = 0x7;
    r.DeflFlagsZ = 0x5;
    r.DispLimitX = 150.0;
    r.DispLimitY = 200.0;
    r.FinLimitY = 250.0;
    r.FinLimitZ = 350.0;
    r.AuxShortsA = {1, -2, 3, -4};
    r.CoefY = 0.85;
    r.CoefZ = 1.2;
    r.AuxDoublesA = {0.5, 0.25};
    r.LaterBuck = 2;
    r.AuxShortB = -1;
    r.AuxDoubleB = 12.5;
    r.LowFlange = 4;
    r.UppFlange = 3;
    r.LowFlangeCoef = 0.9;
    r.UppFlangeCoef = 1.1;
    r.AuxShortC = 9;
    r.LoadY = 2;
    r.LoadYAux = -3;
    r.AuxShortsD = {7, 8, -9};
    r.NetSectionFactor = 0.8;
    r.gammaM0 = 1.25;
    r.DistXY = 0.15;
    r.InstLimitY = 400.0;
    r.InstLimitZ = 500.0;
    r.Fire_speedval = 0.7;
    r.Fire_resist = 0.5;
    r.TimbClass = 3;
    r.AuxShortE = -7;
    r.FourrTypeBits = 0x3;
    r.LEffectBits = 0xA;
    r.FireBits = 0x1F;
    r.FireSideBits = 0xD;
    r.MoisFull = 1;
    r.CodeData.CheckSwitch = 1;
    r.CodeData.Option1 = -123456;
    r.CodeData.CheckOption2 = 2;
    r.CodeData.InitDeflY = 0.01;
    r.CodeData.InitDeflZ = -0.02;
    r.CodeData.IsPipe = 1;
    // The top bit is set, so the field holds -32477 and has to come back negative from a 32-bit
    // item.
    r.CodeData.PointFlags = static_cast<SHORT>(0x8123);
    r.CodeData.AuxShortsF = {-1, 0, 1, 2};
    // The list at index 1 stays empty between filled ones, so a shifted count would put pairs in
    // the wrong list. The negative first values must survive: in this layout the count decides
    // what is an entry, not the sign as in the old one.
    r.CodeData.PointLists[0] = {{0.25, 1.0}, {-1.0, 0.7}};
    r.CodeData.PointLists[2] = {{0.4, 0.6}};
    r.CodeData.PointLists[3] = {{0.1, 0.2}, {0.3, 0.4}, {-1.0, 0.5}};
    r.CodeData.IntBracesBits = 0x2;
    r.CodeData.IntBracesY = {1.5, 3.0};
    r.CodeData.IntBracesZ = {0.5};
    r.CodeData.CurveInts = {1, 3};
    r.CodeData.CurveValues = {0.1, 8.0, 0.3, 0.033, 0.9, 1.1};
    r.Fire_surfprot = 30.0;
    // The last long of the stream, and one of the two items a shorter stream may lack.
    r.CodeData.IsDrectSolid = 1;
    return r;
}

TEST_F(MemberDataStream, EveryStreamedFieldReadsBackEqual)
{
    const MEMB_Definition sample = Sample();
    MEMB_Definition read;
    ASSERT_EQ(Read(Written(sample), read), 1);
    // Compares whole records, so a streamed field that is written but not read, or read into the
    // wrong place, fails here too.
    EXPECT_TRUE(read == sample);
}

// A point list of n pairs takes one long and 2n doubles: 6 pairs over the default's counts.
TEST_F(MemberDataStream, PointListsTakeACountAndTwoDoublesAPair)
{
    MEMB_Definition record = DefaultOf(2);
    record.CodeData.PointLists = Sample().CodeData.PointLists;
    const Channels written = Written(record);
    EXPECT_EQ(written.longs.size(), 49u);
    // The four lists hold 2 + 0 + 1 + 3 = 6 pairs, hence 12 more doubles. The number of longs
    // stays at 49 because an empty list writes its count as well.
    EXPECT_EQ(written.doubles.size(), 31u + 12u);
    // Index 36 is the marker, so the four list counts stand at 37 to 40.
    EXPECT_EQ(std::vector<LONG>(written.longs.begin() + 37, written.longs.begin() + 41),
              (std::vector<LONG>{2, 0, 1, 3}));
}

TEST_F(MemberDataStream, FieldsTheStreamDoesNotCarryKeepTheirValues)
{
    MEMB_Definition source = Sample();
    source.MemberKind = 4;
    source.CodeId = 433;
    source.MemberLength = 6.0;
    source.HostText = "host";
    source.CodeData.HostLongsD[3] = 11;
    MEMB_Definition read;
    read.MemberLength = 2.5;
    read.HostBlockA[7] = 0x42;
    ASSERT_EQ(Read(Written(source), read), 1);
    // 0 is what the target held before the read, not the 4 of the source. Likewise MemberLength
    // stays at the target's 2.5 rather than the source's 6.0.
    EXPECT_EQ(read.MemberKind, 0);
    EXPECT_EQ(read.CodeId, 0);
    EXPECT_EQ(read.MemberLength, 2.5);
    EXPECT_EQ(read.HostText, "");
    EXPECT_EQ(read.CodeData.HostLongsD[3], 0);
    EXPECT_EQ(read.HostBlockA[7], 0x42);
}

// A long beyond 16 bits in a 16-bit item reads as its low 16 bits.
TEST_F(MemberDataStream, SixteenBitItemsReadTheirLow16Bits)
{
    Channels contents = Written(DefaultOf(2));
    contents.longs[0] = 0x10006;     // SuppCondY
    // After the marker at 36 come four list counts at 37 to 40, which puts this item at 41. The
    // low 16 bits of 0x2FFFF are 0xFFFF, which is -1 in a signed 16-bit field.
    contents.longs[36 + 5] = 0x2FFFF;  // IntBracesBits
    MEMB_Definition read;
    ASSERT_EQ(Read(contents, read), 1);
    EXPECT_EQ(read.SuppCondY, 6);
    EXPECT_EQ(read.CodeData.IntBracesBits, -1);
}

// An old stream: IntBracesBits where the marker stands, then eleven rounds of one pair for
// lists 1 to 4 in turn; a pair with a negative value is no entry.
TEST_F(MemberDataStream, OldStreamWithoutMarkerReadsTheOldLayout)
{
    const Channels current = Written(DefaultOf(2));
    const std::vector<LONG> head(current.longs.begin(), current.longs.begin() + 36);
    // The 24 doubles up to item 55, which both layouts share; the default's other seven belong to
    // items 71 and 72.
    const std::vector<double> headDoubles(current.doubles.begin(), current.doubles.begin() + 24);
    std::vector<double> rounds;
    for (int round = 0; round < 11; ++round)
        for (int list = 1; list <= 4; ++list) {
            // Lists 1 and 3 get pairs with a positive second value: list 1 in rounds 0 and 1, list
            // 3 in round 0. For list 3 that is 0 + 0.25 * 3 = 0.75 with 0.5 * 3 = 1.5. The first
            // value is positive in all 44 pairs, so the -1.0 in second place is what drops the
            // others.
            const bool entry = (round < 2 && list == 1) || (round == 0 && list == 3);
            rounds.push_back(round + 0.25 * list);
            const bool zero = round == 1 && list == 2;  // a value of 0.0 is an entry
            rounds.push_back(entry ? 0.5 * list : zero ? 0.0 : -1.0);
        }
    // The 3 stands where the marker would be and is read as IntBracesBits. The five longs after it
    // are one Y brace, no Z brace, one curve integer with the value 7, and one curve value. The
    // final doubles 2.0 and 0.25 are that brace and that curve value; the stream ends there,
    // without items 72 and 73.
    const Channels old = {Join<LONG>({head, {3}, {1, 0, 1, 7, 1}}),
                          Join<double>({headDoubles, rounds, {2.0, 0.25}}),
                          {"old"}};
    MEMB_Definition read;
    read.Fire_surfprot = 20.0;
    read.CodeData.IsDrectSolid = 1;
    ASSERT_EQ(Read(old, read), 1);
    EXPECT_EQ(read.Name, "old");
    EXPECT_EQ(read.CodeData.IntBracesBits, 3);
    EXPECT_EQ(read.CodeData.PointLists[0], (hostapi::PointList{{0.25, 0.5}, {1.25, 0.5}}));
    EXPECT_EQ(read.CodeData.PointLists[1], (hostapi::PointList{{1.5, 0.0}}));
    EXPECT_EQ(read.CodeData.PointLists[2], (hostapi::PointList{{0.75, 1.5}}));
    EXPECT_TRUE(read.CodeData.PointLists[3].empty());
    EXPECT_EQ(read.CodeData.IntBracesY, (std::vector<double>{2.0}));
    EXPECT_TRUE(read.CodeData.IntBracesZ.empty());
    EXPECT_EQ(read.CodeData.CurveInts, (std::vector<LONG>{7}));
    EXPECT_EQ(read.CodeData.CurveValues, (std::vector<double>{0.25}));
    EXPECT_EQ(read.Fire_surfprot, 20.0);  // items 72 and 73 missing: the values read started from
    EXPECT_EQ(read.CodeData.IsDrectSolid, 1);
    EXPECT_EQ(read.gammaM0, 1.3);
}

TEST_F(MemberDataStream, StreamEndingAfterItem71Or72KeepsWhatItLacks)
{
    const Channels full = Written(Sample());
    Channels after71 = full;
    // Drops IsDrectSolid from the longs and, in the next line, Fire_surfprot from the doubles. The
    // second case drops just the long, so its surface protection is still the streamed 30.0.
    after71.longs.pop_back();
    after71.doubles.pop_back();
    Channels after72 = full;
    after72.longs.pop_back();
    const struct {
        Channels contents;
        double surfprot;
    } cases[] = {{after71, 15.0}, {after72, 30.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surfprot);
        MEMB_Definition read;
        read.Fire_surfprot = 15.0;
        // Differs from the sample's 1, so a value kept can be told from a value read.
        read.CodeData.IsDrectSolid = 2;
        ASSERT_EQ(Read(c.contents, read), 1);
        EXPECT_EQ(read.Fire_surfprot, c.surfprot);
        EXPECT_EQ(read.CodeData.IsDrectSolid, 2);
        EXPECT_EQ(read.CodeData.CurveValues, Sample().CodeData.CurveValues);
    }
}

// A definition the failed reads must leave as it is.
MEMB_Definition Earlier()
{
    MEMB_Definition record = DefaultOf(3);
    record.Name = "earlier";
    record.CodeData.PointLists[1] = {{0.5, 2.0}, {-1.0, 1.0}};
    record.Fire_surfprot = 10.0;
    record.MemberLength = 4.0;
    return record;
}

// Every cut of a channel short of its optional tail: the read fails and the definition stays.
TEST_F(MemberDataStream, TruncatedStreamLeavesTheDefinitionUnchanged)
{
    const Channels full = Written(Sample());
    std::vector<Channels> cuts;
    // Stops at two fewer than the full size. A channel short of just its last value is a valid
    // older stream, which the test above covers.
    for (std::size_t size = 0; size + 1 < full.longs.size(); ++size) {
        Channels cut = full;
        cut.longs.resize(size);
        cuts.push_back(cut);
    }
    for (std::size_t size = 0; size + 1 < full.doubles.size(); ++size) {
        Channels cut = full;
        cut.doubles.resize(size);
        cuts.push_back(cut);
    }
    Channels noName = full;
    noName.strings.clear();
    cuts.push_back(noName);
    // Guards against a loop that silently makes no cuts: the sample has 49 longs and 46 doubles,
    // so 48 + 45 + 1 = 94.
    ASSERT_EQ(cuts.size(), (full.longs.size() - 1) + (full.doubles.size() - 1) + 1);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE(i);
        // A new record for each cut, so a change made by one failed read cannot hide behind the
        // next. It differs from the sample in name, lists and limits, which makes a partly applied
        // read visible.
        MEMB_Definition record = Earlier();
        EXPECT_EQ(Read(cuts[i], record), 0);
        EXPECT_TRUE(record == Earlier());
    }
}

TEST_F(MemberDataStream, WriterResetsTheStreamFirst)
{
    const host::CallLogging logging;
    auto stream = StreamWith({{1, 2, 3}, {4.0}, {"old"}});
    ASSERT_EQ(MemberDataToHost(DefaultOf(2), stream.Get()), 1);
    // The reset has to be the very first call, before anything is written. The count of 49 then
    // shows that the three longs put in beforehand are gone.
    EXPECT_EQ(stream->Log().Calls().front().slot, host::DataStream::SlotReset);
    EXPECT_EQ(ContentsOf(stream.Get()).longs.size(), 49u);
}

struct FailedCall {
    int slot;
    int nth;
};

TEST_F(MemberDataStream, FailedWriteAnswers0AndWritesNothingAfterIt)
{
    // The single string, the marker as the 37th long, and the default's last double: a failure at
    // the start, in the middle and near the end of the channels.
    for (FailedCall fail : {FailedCall{host::DataStream::SlotWriteString, 1}, {host::DataStream::SlotWriteLong, 37},
                            {host::DataStream::SlotWriteDouble, 31}}) {
        SCOPED_TRACE(fail.slot);
        auto stream = host::CreateHostObject<host::DataStream>();
        stream->Log().FailCall(fail.slot, fail.nth, E_FAIL);
        EXPECT_EQ(MemberDataToHost(DefaultOf(2), stream.Get()), 0);
        // A writer that carried on after the failure would call this slot again and exceed the
        // number of the failing call.
        EXPECT_LE(stream->Log().CountOf(fail.slot), fail.nth);
    }
}

// The end-of-channel questions are part of the read: a stream that cannot answer fails it.
TEST_F(MemberDataStream, FailedEndOfChannelQuestionFailsTheRead)
{
    for (int slot : {host::DataStream::SlotGetEndOfDoubles, host::DataStream::SlotGetEndOfLongs}) {
        SCOPED_TRACE(slot);
        // The stream is complete, so nothing but the failed question can make the read answer 0.
        auto stream = StreamWith(Written(Sample()));
        stream->Log().FailCall(slot, 1, E_FAIL);
        MEMB_Definition record = Earlier();
        EXPECT_EQ(MemberDataFromHost(stream.Get(), record), 0);
        EXPECT_TRUE(record == Earlier());
    }
}

TEST_F(MemberDataStream, NullStreamAnswers0)
{
    MEMB_Definition record = Earlier();
    EXPECT_EQ(MemberDataToHost(record, nullptr), 0);
    EXPECT_EQ(MemberDataFromHost(nullptr, record), 0);
    EXPECT_TRUE(record == Earlier());
}

// A read starts from the host's definition of member type 2 (service kind 9): the fields the
// stream does not carry, and items 72 and 73 of an older stream, take the host's values.
TEST(MemberDataStreamOverTheHost, FieldsNotCarriedTakeTheHostsValuesOfType2)
{
    // The contents are made inside a lambda so that its no-host source is gone before the known
    // host definition is set. The streamed values are therefore plain type-4 defaults and can be
    // told from the host's.
    Channels contents = [] {
        const timberfw::ScopedHostDefaultSource noHost(&timberfw_test::NoHostDefinition);
        return Written(DefaultOf(4));
    }();
    contents.longs.pop_back();
    contents.doubles.pop_back();
    const timberfw::ScopedHostDefaultSource source(&timberfw_test::KnownHostDefinition);
    // Cleared first, so that the 9 checked below must come from this read.
    timberfw_test::lastHostKind = 0;
    MEMB_Definition read;
    // Replaced by the host's length. With no host definition a value set beforehand is kept
    // instead, as the fixture's tests show.
    read.MemberLength = 3.0;
    ASSERT_EQ(Read(contents, read), 1);
    EXPECT_EQ(timberfw_test::lastHostKind, 9);
    const MEMB_Definition host = timberfw_test::KnownHostRecord();
    EXPECT_EQ(read.MemberKind, host.MemberKind);
    EXPECT_EQ(read.CodeId, host.CodeId);
    EXPECT_EQ(read.MemberLength, host.MemberLength);
    EXPECT_EQ(read.HostText, host.HostText);
    EXPECT_EQ(read.HostBlockA, host.HostBlockA);
    EXPECT_EQ(read.CodeData.HostLongsD, host.CodeData.HostLongsD);
    EXPECT_EQ(read.CodeData.HostTextList, host.CodeData.HostTextList);
    EXPECT_EQ(read.Fire_surfprot, 45.0);
    EXPECT_EQ(read.CodeData.IsDrectSolid, 1);
    EXPECT_EQ(read.SuppCondY, 0);  // streamed: the type-4 default, not the host's 9
    EXPECT_EQ(read.CoefY, 1.0);
    EXPECT_EQ(read.Name, "");
}

}  // namespace
