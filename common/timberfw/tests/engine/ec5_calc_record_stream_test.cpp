// The results record in a host data stream: its layout channel by channel, the order of the
// stream calls, 16-bit fields, and reads that fail.
#include "common/timberfw/ec5_calc_record_stream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"

namespace {

using fuzzing::StreamContents;
using host::DataStream;
using hostexchange::Channels;
using timberfw::EC5_CalcRecord;
using timberfw::ReadResultsRecord;
using timberfw::WriteResultsRecord;

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaNWithPayload = std::bit_cast<double>(std::uint64_t{0x7FF800000000BEEF});

platform::ComPtr<DataStream> NewStream()
{
    return host::CreateHostObject<DataStream>();
}

// Doubles by their bits: NaN payloads and the sign of zero count.
StreamContents Bitwise(const Channels& channels)
{
    return {channels.longs, hostexchange::Bits(channels.doubles), channels.strings};
}

StreamContents Written(const EC5_CalcRecord& record)
{
    auto stream = NewStream();
    EXPECT_EQ(WriteResultsRecord(record, stream.Get()), 1);
    return fuzzing::ContentsOf(stream.Get());
}

std::vector<double> Range(int first, int last)
{
    std::vector<double> values;
    for (int i = first; i <= last; ++i) values.push_back(i);
    return values;
}

// The record's layout, written out from its field list (field number, position L/D/S): a
// fresh record gives the initial values.
Channels InitialChannels()
{
    Channels c;
    c.longs = {0, 0, 1, 1, 0, 0,  // L1-L6: BuckYActive and BuckZActive 1
               0, 0, 0,           // L7-L9
               0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto add = [&](std::size_t count, double value) { c.doubles.insert(c.doubles.end(), count, value); };
    add(13, 0.0);  // D1-D13: TauYd .. ReservedD13
    add(8, 1.0);   // D14-D21: BetaC .. BuckLz
    add(4, 0.0);   // D22-D25: BuckLefy .. BuckLaz
    add(13, 1.0);  // D26-D38: LambdaY .. KhT
    add(1, 0.0);   // D39: Km
    add(5, 1.0);   // D40-D44: Ft0d .. Fvd
    add(9, 0.0);   // D45-D53: SigMyGov .. RatioShearY
    add(1, 1.0);   // D54: RatioLimit
    add(2, 0.0);   // D55-D56: Wy, Wz
    add(12, 0.0);  // D57-D68: RatioTaperAlpha .. Ft90d
    add(1, 1.0);   // D69: Kls
    add(1, 0.0);   // D70: Kvol
    add(4, 1.0);   // D71-D74: Kr, Kl, Kp, Kdis
    add(4, 0.0);   // D75-D78: Alpha .. LamT
    add(34, 0.0);  // D79-D112: FireRateInput .. FireEy2b
    add(4, 1.0);   // D113-D116: KmodFiC .. Kfi
    add(11, 0.0);  // D117-D127: Itor, the deflections
    c.strings = {"", "", "", "", "", ""};
    return c;
}

// Every field holds its number in the field list (texts "146" to "151"); ForceCase and
// CheckFlags are negative, and TauYd, MaxRatio and Itor hold -0.0, a NaN with a payload and
// infinity.
EC5_CalcRecord NumberedRecord()
{
    EC5_CalcRecord r;
    r.FinalResults = 1, r.SlendernessExceeded = 2, r.BuckYActive = 3, r.BuckZActive = 4, r.GovernIndex = 5;
    r.ForceCase = -6;
    r.TauYd = -0.0, r.TauZd = 8, r.ReservedD3 = 9, r.Codes = 10, r.SigT0d = 11, r.SigN0d = 12;
    r.SigMyd1 = 13, r.SigMzd1 = 14, r.SigMyd2 = 15, r.SigMzd2 = 16, r.LatMcrit = 17, r.LatSigMcrit = 18;
    r.ReservedD13 = 19, r.BetaC = 20, r.Ky = 21, r.Kz = 22, r.Kc = 23, r.Kcy = 24, r.Kcz = 25, r.BuckLy = 26;
    r.BuckLz = 27, r.BuckLefy = 28, r.BuckLefz = 29, r.BuckLay = 30, r.BuckLaz = 31, r.LambdaY = 32;
    r.LambdaZ = 33, r.LatLambdaRel = 34, r.LatLef = 35, r.SigCrY = 36, r.SigCrZ = 37, r.LamRelY = 38;
    r.LamRelZ = 39, r.KCrit = 40, r.Kmod = 41, r.KhY = 42, r.KhZ = 43, r.KhT = 44, r.Km = 45, r.Ft0d = 46;
    r.Fc0d = 47, r.FmYd = 48, r.FmZd = 49, r.Fvd = 50, r.SigMyGov = 51, r.SigMzGov = 52;
    r.MaxRatio = kNaNWithPayload;  // 53
    r.RatioAxial = 54, r.RatioCombined = 55, r.RatioCombinedBuck = 56, r.RatioLatBuck = 57, r.RatioShearZ = 58;
    r.RatioShearY = 59;
    r.CombinedIndex = 60, r.CombinedBuckIndex = 61;
    r.Wy = 62, r.Wz = 63, r.RatioLimit = 64;
    r.CheckFlags = static_cast<SHORT>(0x8041);  // 65: the top bit set
    r.RatioTaperAlpha = 66, r.RatioTaper0 = 67, r.RatioTaper = 68, r.RatioApexBend = 69, r.RatioApexT90 = 70;
    r.SigM0d = 71, r.SigMAlphad = 72, r.SigMApexd = 73, r.SigT90d = 74, r.FmAlphad = 75, r.Fc90d = 76;
    r.Ft90d = 77, r.Kls = 78, r.Kvol = 79, r.Kr = 80, r.Kl = 81, r.Kp = 82, r.Kdis = 83, r.Alpha = 84;
    r.Hap = 85, r.Rin = 86, r.LamT = 87;
    r.IsFire = 88, r.FireSideProt2 = 89, r.FireSideProt0 = 90, r.FireSideProt1 = 91, r.FireSideProt3 = 92;
    r.FireReducedProps = 93, r.FireRoundCorners = 94, r.FireUserRate = 95, r.MoisFull = 96;
    r.FireRateInput = 97, r.FireTime = 98, r.FireCornerR = 99, r.FireDef = 100, r.FirePerimeter = 101;
    r.FireBetaN = 102, r.FireBeta0 = 103, r.FireDchar = 104, r.FireB1 = 105, r.FireH1 = 106, r.FireA1 = 107;
    r.FireAv1a = 108, r.FireAv1b = 109, r.FireGap1 = 110, r.FirePartB1a = 111, r.FirePartB1b = 112;
    r.FireB2 = 113, r.FireH2 = 114, r.FireA2 = 115, r.FireGap2 = 116, r.FirePartB2a = 117, r.FirePartB2b = 118;
    r.FireIy1 = 119, r.FireIz1 = 120, r.FireEz1a = 121, r.FireEz1b = 122, r.FireEy1a = 123, r.FireEy1b = 124;
    r.FireIy2 = 125, r.FireIz2 = 126, r.FireEz2a = 127, r.FireEz2b = 128, r.FireEy2a = 129, r.FireEy2b = 130;
    r.KmodFiC = 131, r.KmodFiT = 132, r.KmodFiM = 133, r.Kfi = 134;
    r.Itor = kInf;  // 135
    timberfw::EC5_Messages& m = r.Messages;
    m.DeflFinY = 136, m.DeflFinYLoad = 137, m.DeflInstY = 138, m.DeflInstYLoad = 139, m.DispX = 140;
    m.DeflFinZ = 141, m.DeflFinZLoad = 142, m.DeflInstZ = 143, m.DeflInstZLoad = 144, m.DispY = 145;
    m.CaseTextFinY = "146", m.CaseTextInstY = "147", m.CaseTextDispX = "148 Schnee µ";
    m.CaseTextFinZ = "149", m.CaseTextInstZ = "150", m.CaseTextDispY = "151";
    return r;
}

// The numbered record by the positions of its field list.
Channels NumberedChannels()
{
    Channels c;
    c.longs = {1, 2, 3, 4, 5, -6,     // L1-L6
               60, 61, -32703,        // L7-L9: CombinedIndex, CombinedBuckIndex, CheckFlags sign-extended
               88, 89, 90, 91, 92, 93, 94, 95, 96};  // L10-L18
    c.doubles = hostexchange::Join<double>({Range(7, 59),   // D1-D53: TauYd .. RatioShearY
                                            {64, 62, 63},   // D54-D56: RatioLimit, Wy, Wz
                                            Range(66, 87),  // D57-D78: RatioTaperAlpha .. LamT
                                            Range(97, 145)});  // D79-D127: FireRateInput .. DispY
    c.doubles[0] = -0.0;             // D1: TauYd
    c.doubles[46] = kNaNWithPayload;  // D47: MaxRatio
    c.doubles[116] = kInf;           // D117: Itor
    c.strings = {"146", "147", "148 Schnee µ", "149", "150", "151"};
    return c;
}

TEST(CalcRecordStream, AFreshRecordWrites18Longs127DoublesAnd6StringsOfItsInitialValues)
{
    const StreamContents written = Written(EC5_CalcRecord{});
    EXPECT_EQ(written.longs.size(), 18u);
    EXPECT_EQ(written.doubleBits.size(), 127u);
    EXPECT_EQ(written.strings.size(), 6u);
    EXPECT_EQ(written, Bitwise(InitialChannels()));
}

TEST(CalcRecordStream, AFreshRecordReadsBackWithItsInitialValues)
{
    auto stream = NewStream();
    ASSERT_EQ(WriteResultsRecord(EC5_CalcRecord{}, stream.Get()), 1);
    EC5_CalcRecord read = NumberedRecord();
    ASSERT_EQ(ReadResultsRecord(stream.Get(), read), 1);
    EXPECT_EQ(read.BuckYActive, 1);
    EXPECT_EQ(read.ForceCase, 0);
    EXPECT_EQ(read.RatioLimit, 1.0);
    EXPECT_EQ(read.Kfi, 1.0);
    EXPECT_TRUE(read.Messages.CaseTextDispX.empty());
    EXPECT_EQ(Written(read), Bitwise(InitialChannels()));
}

TEST(CalcRecordStream, EveryFieldTravelsAtItsPositionOfItsChannel)
{
    EXPECT_EQ(Written(NumberedRecord()), Bitwise(NumberedChannels()));
}

TEST(CalcRecordStream, ReadsEveryFieldFromItsPositionAndWritesItBackBitForBit)
{
    auto stream = hostexchange::StreamWith(NumberedChannels());
    EC5_CalcRecord read;
    ASSERT_EQ(ReadResultsRecord(stream.Get(), read), 1);
    // RatioLimit comes before Wy and Wz in the doubles: a reader in field order swaps them.
    EXPECT_EQ(read.RatioShearY, 59.0);
    EXPECT_EQ(read.RatioLimit, 64.0);
    EXPECT_EQ(read.Wy, 62.0);
    EXPECT_EQ(read.Wz, 63.0);
    EXPECT_EQ(read.CheckFlags, static_cast<SHORT>(0x8041));
    EXPECT_EQ(read.ForceCase, -6);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.MaxRatio), std::bit_cast<std::uint64_t>(kNaNWithPayload));
    EXPECT_EQ(read.Messages.DispY, 145.0);
    EXPECT_EQ(read.Messages.CaseTextDispX, "148 Schnee µ");
    EXPECT_EQ(Written(read), Bitwise(NumberedChannels()));
}

// A long keeps its low 16 bits, sign-extended: in every long position, and for values around
// the edges of 16 bits in one.
TEST(CalcRecordStream, ALongBeyond16BitsReadsBackAsItsLow16Bits)
{
    for (std::size_t position = 0; position < 18; ++position) {
        SCOPED_TRACE(position);
        Channels channels = InitialChannels();
        channels.longs[position] = 70000;  // 0x11170: low 16 bits 0x1170
        EC5_CalcRecord read;
        ASSERT_EQ(ReadResultsRecord(hostexchange::StreamWith(channels).Get(), read), 1);
        channels.longs[position] = 4464;
        EXPECT_EQ(Written(read), Bitwise(channels));
    }
    const struct {
        LONG streamed;
        LONG kept;
    } cases[] = {{70000, 4464}, {-70000, -4464}, {65535, -1}, {32768, -32768}, {32767, 32767},
                 {0x12345678, 0x5678}, {-1, -1}, {std::numeric_limits<LONG>::min(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streamed);
        Channels channels = InitialChannels();
        channels.longs[8] = c.streamed;  // L9: CheckFlags
        EC5_CalcRecord read;
        ASSERT_EQ(ReadResultsRecord(hostexchange::StreamWith(channels).Get(), read), 1);
        EXPECT_EQ(read.CheckFlags, c.kept);
    }
}

TEST(CalcRecordStream, AnEmptyTextTravelsAsAnEmptyText)
{
    EC5_CalcRecord record = NumberedRecord();
    record.Messages.CaseTextInstY.clear();
    auto stream = NewStream();
    ASSERT_EQ(WriteResultsRecord(record, stream.Get()), 1);
    EC5_CalcRecord read = NumberedRecord();
    ASSERT_EQ(ReadResultsRecord(stream.Get(), read), 1);
    EXPECT_TRUE(read.Messages.CaseTextInstY.empty());
    EXPECT_EQ(read.Messages.CaseTextFinY, "146");
}

using hostexchange::CallRuns;

TEST(CalcRecordStream, WritesDoublesLongsDoublesLongsDoublesTextsInTurn)
{
    const host::CallLogging logging;
    auto stream = NewStream();
    ASSERT_EQ(WriteResultsRecord(NumberedRecord(), stream.Get()), 1);
    const std::vector<std::pair<int, int>> expected = {
        {DataStream::SlotReset, 1},        {DataStream::SlotWriteDouble, 56}, {DataStream::SlotWriteLong, 9},
        {DataStream::SlotWriteDouble, 22}, {DataStream::SlotWriteLong, 9},    {DataStream::SlotWriteDouble, 49},
        {DataStream::SlotWriteString, 6}};
    EXPECT_EQ(CallRuns(stream->Log().Calls()), expected);
}

TEST(CalcRecordStream, SeeksStringsLongsAndDoublesThenReadsDoublesUpToWzAllLongsTheOtherDoublesAndTexts)
{
    const host::CallLogging logging;
    auto stream = hostexchange::StreamWith(NumberedChannels());
    EC5_CalcRecord read;
    ASSERT_EQ(ReadResultsRecord(stream.Get(), read), 1);
    const std::vector<std::pair<int, int>> expected = {
        {DataStream::SlotSeek, 3},        {DataStream::SlotReadDouble, 56}, {DataStream::SlotReadLong, 18},
        {DataStream::SlotReadDouble, 71}, {DataStream::SlotReadString, 6}};
    EXPECT_EQ(CallRuns(stream->Log().Calls()), expected);
    EXPECT_EQ(stream->Log().ArgsOf(DataStream::SlotSeek), (std::vector<std::string>{"3, 0", "1, 0", "2, 0"}));
}

// A record unlike the initial one in every channel, to see that a failed read keeps it.
EC5_CalcRecord Kept()
{
    EC5_CalcRecord record;
    record.ForceCase = 7;
    record.CheckFlags = 0x12;
    record.MoisFull = 1;
    record.MaxRatio = 0.8;
    record.FireA2 = 0.03;
    record.Messages.DispY = 0.004;
    record.Messages.CaseTextDispY = "kept";
    return record;
}

void ExpectReadFailsAndKeepsTheRecord(HostDataStream* stream)
{
    EC5_CalcRecord record = Kept();
    EXPECT_EQ(ReadResultsRecord(stream, record), 0);
    EXPECT_EQ(Written(record), Written(Kept()));
}

// A stream cut short in one channel, at every length it can have short of the full one.
TEST(CalcRecordStream, AStreamShortInAnyChannelReads0AndLeavesTheRecordAsItWas)
{
    const Channels full = NumberedChannels();
    for (std::size_t kept = 0; kept < full.longs.size(); ++kept) {
        SCOPED_TRACE("longs " + std::to_string(kept));
        Channels cut = full;
        cut.longs.resize(kept);
        ExpectReadFailsAndKeepsTheRecord(hostexchange::StreamWith(cut).Get());
    }
    for (std::size_t kept = 0; kept < full.doubles.size(); ++kept) {
        SCOPED_TRACE("doubles " + std::to_string(kept));
        Channels cut = full;
        cut.doubles.resize(kept);
        ExpectReadFailsAndKeepsTheRecord(hostexchange::StreamWith(cut).Get());
    }
    for (std::size_t kept = 0; kept < full.strings.size(); ++kept) {
        SCOPED_TRACE("strings " + std::to_string(kept));
        Channels cut = full;
        cut.strings.resize(kept);
        ExpectReadFailsAndKeepsTheRecord(hostexchange::StreamWith(cut).Get());
    }
    SCOPED_TRACE("empty");
    ExpectReadFailsAndKeepsTheRecord(hostexchange::StreamWith({}).Get());
}

// 100 doubles: the read stops after D100, and no field read before it is kept either.
TEST(CalcRecordStream, AStreamOf100DoublesKeepsEveryFieldOfTheRecord)
{
    Channels cut = NumberedChannels();
    cut.doubles.resize(100);
    auto stream = hostexchange::StreamWith(cut);
    stream->Log().StartLogging();
    ExpectReadFailsAndKeepsTheRecord(stream.Get());
    EXPECT_EQ(stream->Log().CountOf(DataStream::SlotReadLong), 18);
    EXPECT_EQ(stream->Log().CountOf(DataStream::SlotReadDouble), 101);  // the 101st failed
    EXPECT_EQ(stream->Log().CountOf(DataStream::SlotReadString), 0);
}

// A stream that fails a call: any seek, or the nth read of a channel.
TEST(CalcRecordStream, AFailedSeekOrReadReads0AndLeavesTheRecordAsItWas)
{
    const struct {
        int slot;
        int calls;
    } slots[] = {{DataStream::SlotSeek, 3},
                 {DataStream::SlotReadLong, 18},
                 {DataStream::SlotReadDouble, 127},
                 {DataStream::SlotReadString, 6}};
    for (const auto& s : slots) {
        for (int nth = 1; nth <= s.calls; ++nth) {
            SCOPED_TRACE("slot " + std::to_string(s.slot) + " call " + std::to_string(nth));
            auto stream = hostexchange::StreamWith(NumberedChannels());
            stream->Log().FailCall(s.slot, nth, E_FAIL);
            ExpectReadFailsAndKeepsTheRecord(stream.Get());
        }
    }
}

TEST(CalcRecordStream, AFailedWriteAnswers0AndWritesNothingAfterIt)
{
    auto stream = NewStream();
    stream->Log().FailCall(DataStream::SlotWriteLong, 1, E_FAIL);
    EXPECT_EQ(WriteResultsRecord(NumberedRecord(), stream.Get()), 0);
    const StreamContents written = fuzzing::ContentsOf(stream.Get());
    EXPECT_EQ(written.doubleBits.size(), 56u);  // D1-D56 came before L1
    EXPECT_TRUE(written.longs.empty());
    EXPECT_TRUE(written.strings.empty());

    auto texts = NewStream();
    texts->Log().FailCall(DataStream::SlotWriteString, 4, E_FAIL);
    EXPECT_EQ(WriteResultsRecord(NumberedRecord(), texts.Get()), 0);
    EXPECT_EQ(fuzzing::ContentsOf(texts.Get()).strings, (std::vector<std::string>{"146", "147", "148 Schnee µ"}));
}

// A stream that cannot be emptied first would keep an older record in front of this one.
TEST(CalcRecordStream, AFailedResetAnswers0AndWritesNothing)
{
    auto stream = hostexchange::StreamWith({{5}, {0.5}, {"old"}});
    stream->Log().FailCall(DataStream::SlotReset, 1, E_FAIL);
    EXPECT_EQ(WriteResultsRecord(NumberedRecord(), stream.Get()), 0);
    EXPECT_EQ(fuzzing::ContentsOf(stream.Get()), Bitwise({{5}, {0.5}, {"old"}}));
}

TEST(CalcRecordStream, ANullStreamAnswers0)
{
    EC5_CalcRecord record = Kept();
    EXPECT_EQ(WriteResultsRecord(record, nullptr), 0);
    EXPECT_EQ(ReadResultsRecord(nullptr, record), 0);
    EXPECT_EQ(Written(record), Written(Kept()));
}

}  // namespace
