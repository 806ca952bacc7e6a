// woodfr's results record in a host data stream: every field at its position of its channel,
// the writer's and the reader's orders of the channels, a cut stream, the reset that leaves the
// run's own fields alone, and woodeu's record beside it.
#include "modules/woodfr/fr_record_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "common/modulecore/tests/stream_channels.h"
#include "common/timberfw/ec5_calc_record_stream.h"
#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "modules/woodeu/catalogue/eu5_record_layout.h"

namespace {

using fuzzing::StreamContents;
using host::DataStream;
using hostexchange::Channels;
using timberfw::EC5_CalcRecord;
using woodfr::FrRecordLayout;

StreamContents Bitwise(const Channels& channels)
{
    return {channels.longs, hostexchange::Bits(channels.doubles), channels.strings};
}

StreamContents WrittenBy(const timberfw::RecordLayout& layout, const EC5_CalcRecord& record)
{
    auto stream = host::CreateHostObject<DataStream>();
    EXPECT_EQ(timberfw::WriteResultsRecord(layout, record, stream.Get()), 1);
    return fuzzing::ContentsOf(stream.Get());
}

StreamContents Written(const EC5_CalcRecord& record) { return WrittenBy(FrRecordLayout(), record); }

// Every double holds its position in the double channel (woodfr's names in the comments where
// they differ), every long 100 + its position, every text "S" and its position.
EC5_CalcRecord ByPosition()
{
    EC5_CalcRecord r;
    r.TauYd = 1, r.TauZd = 2, r.TauTorYd = 3, r.TauTorZd = 4;
    r.ReservedD3 = 5, r.Codes = 6;  // SigNd, the stop reason and deflection states
    r.SigT0d = 7, r.SigN0d = 8, r.SigMyd1 = 9, r.SigMzd1 = 10, r.SigMyd2 = 11, r.SigMzd2 = 12;
    r.LatMcrit = 13, r.LatSigMcrit = 14, r.ReservedD13 = 15;  // SpareLatBuck
    r.BetaC = 16, r.Ky = 17, r.Kz = 18, r.Kc = 19, r.Kcy = 20, r.Kcz = 21;
    r.BuckLy = 22, r.BuckLz = 23, r.BuckLefy = 24, r.BuckLefz = 25, r.BuckLay = 26, r.BuckLaz = 27;
    r.LambdaY = 28, r.LambdaZ = 29, r.LatLambdaRel = 30, r.LatLef = 31, r.SigCrY = 32, r.SigCrZ = 33;
    r.LamRelY = 34, r.LamRelZ = 35, r.KCrit = 36, r.Kmod = 37, r.KhY = 38, r.KhZ = 39, r.KhT = 40;
    r.KlLength = 41, r.Km = 42, r.KShape = 43, r.KmAlf = 44;
    r.Ft0d = 45, r.Fc0d = 46, r.FmYd = 47, r.FmZd = 48, r.Fvd = 49, r.SigMyGov = 50, r.SigMzGov = 51;
    r.MaxRatio = 52, r.RatioAxial = 53, r.RatioCombined = 54, r.RatioCombinedBuck = 55, r.RatioLatBuck = 56;
    r.RatioLatBuckComp = 57, r.RatioShearZ = 58, r.RatioShearY = 59, r.RatioLimit = 60, r.Wy = 61, r.Wz = 62;
    r.RatioTaperAlpha = 63, r.RatioTaper0 = 64;  // SpareD1, SpareD2
    r.RatioTaper = 65, r.RatioApexBend = 66, r.RatioApexT90 = 67, r.SigM0d = 68, r.SigMAlphad = 69;
    r.SigMApexd = 70, r.SigT90d = 71;
    r.FmAlphad = 72;  // FVTord
    r.Fc90d = 73, r.Ft90d = 74, r.Kls = 75, r.Kvol = 76, r.Kr = 77, r.Kl = 78, r.Kp = 79, r.Kdis = 80;
    r.Alpha = 81, r.Hap = 82, r.Rin = 83, r.LamT = 84;
    r.FireRateInput = 85, r.FireTime = 86, r.FireCornerR = 87, r.FireDef = 88, r.FirePerimeter = 89;
    r.FireBetaN = 90, r.FireBeta0 = 91;  // woodfr's FireBeta0 and FireBetaN: by position, not by name
    r.FireDchar = 92, r.FireB1 = 93, r.FireH1 = 94, r.FireA1 = 95, r.FireAv1a = 96, r.FireAv1b = 97;
    r.FireGap1 = 98, r.FirePartB1a = 99, r.FirePartB1b = 100;
    r.FireB2 = 101, r.FireH2 = 102, r.FireA2 = 103, r.FireGap2 = 104, r.FirePartB2a = 105, r.FirePartB2b = 106;
    r.FireIy1 = 107, r.FireIz1 = 108, r.FireEz1a = 109, r.FireEz1b = 110, r.FireEy1a = 111, r.FireEy1b = 112;
    r.FireIy2 = 113, r.FireIz2 = 114, r.FireEz2a = 115, r.FireEz2b = 116, r.FireEy2a = 117, r.FireEy2b = 118;
    r.KmodFiC = 119, r.KmodFiT = 120, r.KmodFiM = 121, r.Kfi = 122, r.Itor = 123;
    timberfw::EC5_Messages& m = r.Messages;
    m.DeflFinY = 124, m.DeflFinYLoad = 125, m.DeflInstY = 126, m.DeflInstYLoad = 127, m.DispX = 128;
    m.DeflFinZ = 129, m.DeflFinZLoad = 130, m.DeflInstZ = 131, m.DeflInstZLoad = 132, m.DispY = 133;
    r.FinalResults = 101, r.SlendernessExceeded = 102, r.BuckYActive = 103, r.BuckZActive = 104;
    r.GovernIndex = 105, r.ForceCase = 106, r.CombinedIndex = 107, r.CombinedBuckIndex = 108, r.CheckFlags = 109;
    r.IsFire = 110, r.FireSideProt2 = 111, r.FireSideProt0 = 112, r.FireSideProt1 = 113, r.FireSideProt3 = 114;
    r.FireReducedProps = 115;
    r.FireRoundCorners = 116;  // FireNotionalRate
    r.FireUserRate = 117;      // FireUserRateSet
    r.MoisFull = 118;
    m.CaseTextFinY = "S1", m.CaseTextInstY = "S2", m.CaseTextDispX = "S3";
    m.CaseTextFinZ = "S4", m.CaseTextInstZ = "S5", m.CaseTextDispY = "S6";
    return r;
}

Channels ByPositionChannels()
{
    Channels c;
    for (int i = 1; i <= 18; ++i) c.longs.push_back(100 + i);
    for (int i = 1; i <= 133; ++i) c.doubles.push_back(i);
    c.strings = {"S1", "S2", "S3", "S4", "S5", "S6"};
    return c;
}

TEST(FrRecordLayout, EveryFieldTravelsAtItsPositionOfItsChannel)
{
    EXPECT_EQ(Written(ByPosition()), Bitwise(ByPositionChannels()));
}

// Read from its positions, written back the same; a long beyond 16 bits keeps its low 16 bits,
// sign-extended (70000 = 0x11170 -> 0x1170 = 4464; 0x8041 -> -32703).
TEST(FrRecordLayout, ReadsEveryFieldFromItsPosition)
{
    Channels channels = ByPositionChannels();
    channels.longs[5] = 70000;     // L6: ForceCase
    channels.longs[8] = 0x8041;    // L9: CheckFlags
    auto stream = hostexchange::StreamWith(channels);
    EC5_CalcRecord read;
    ASSERT_EQ(timberfw::ReadResultsRecord(FrRecordLayout(), stream.Get(), read), 1);
    EXPECT_EQ(read.ForceCase, 4464);
    EXPECT_EQ(read.CheckFlags, -32703);
    EXPECT_EQ(read.RatioLatBuckComp, 57.0);
    EXPECT_EQ(read.RatioLimit, 60.0) << "RatioLimit, Wy, Wz at 60, 61, 62";
    EXPECT_EQ(read.Wz, 62.0);
    EXPECT_EQ(read.Messages.CaseTextDispY, "S6");

    EC5_CalcRecord expected = ByPosition();
    expected.ForceCase = 4464, expected.CheckFlags = -32703;
    EXPECT_EQ(Written(read), Written(expected));
}

using hostexchange::CallRuns;

TEST(FrRecordLayout, WritesAndReadsItsChannelsInTheirOrders)
{
    auto stream = host::CreateHostObject<DataStream>();
    stream->Log().StartLogging();
    ASSERT_EQ(timberfw::WriteResultsRecord(FrRecordLayout(), ByPosition(), stream.Get()), 1);
    using S = DataStream::Slot;
    EXPECT_EQ(CallRuns(stream->Log().Calls()),
              (std::vector<std::pair<int, int>>{{S::SlotReset, 1}, {S::SlotWriteDouble, 62}, {S::SlotWriteLong, 9},
                                                {S::SlotWriteDouble, 22}, {S::SlotWriteLong, 9},
                                                {S::SlotWriteDouble, 49}, {S::SlotWriteString, 6}}));
    stream->Log().Clear();
    EC5_CalcRecord read;
    ASSERT_EQ(timberfw::ReadResultsRecord(FrRecordLayout(), stream.Get(), read), 1);
    EXPECT_EQ(CallRuns(stream->Log().Calls()),
              (std::vector<std::pair<int, int>>{{S::SlotSeek, 3}, {S::SlotReadDouble, 62}, {S::SlotReadLong, 18},
                                                {S::SlotReadDouble, 71}, {S::SlotReadString, 6}}));
}

// woodeu's stream (127 doubles) ends before woodfr's double 128; a stream one text short ends in
// the last read: either leaves the record as it was.
TEST(FrRecordLayout, ACutStreamLeavesTheRecordUnchanged)
{
    Channels shortOfText = ByPositionChannels();
    shortOfText.strings.pop_back();
    Channels woodeus;
    const StreamContents eu5 = WrittenBy(woodeu::Eu5RecordLayout(), EC5_CalcRecord{});
    woodeus.longs = eu5.longs;
    woodeus.doubles.assign(eu5.doubleBits.size(), 0.5);
    woodeus.strings = eu5.strings;
    for (const Channels& cut : {shortOfText, woodeus}) {
        auto stream = hostexchange::StreamWith(cut);
        EC5_CalcRecord record = ByPosition();
        EXPECT_EQ(timberfw::ReadResultsRecord(FrRecordLayout(), stream.Get(), record), 0);
        EXPECT_EQ(Written(record), Bitwise(ByPositionChannels()));
    }
}

// The reset gives every field its start (the record's own: woodfr's torsion stresses and ratio
// with compression 0, kl, kshape and km,alf 1.0) but the buckling lengths, km, the interaction
// indexes, CheckFlags and the spare value of lateral buckling, which keep the run before's.
TEST(FrRecordLayout, ResetKeepsWhatEachRunSetsItself)
{
    EC5_CalcRecord r = ByPosition();
    timberfw::ResetRecord(FrRecordLayout(), r);
    EXPECT_EQ(r.BuckLefy, 24.0);
    EXPECT_EQ(r.BuckLefz, 25.0);
    EXPECT_EQ(r.Km, 42.0);
    EXPECT_EQ(r.CombinedIndex, 107);
    EXPECT_EQ(r.CombinedBuckIndex, 108);
    EXPECT_EQ(r.CheckFlags, 109);
    EXPECT_EQ(r.ReservedD13, 15.0);

    EC5_CalcRecord expected;
    expected.BuckLefy = 24.0, expected.BuckLefz = 25.0, expected.Km = 42.0, expected.ReservedD13 = 15.0;
    expected.CombinedIndex = 107, expected.CombinedBuckIndex = 108, expected.CheckFlags = 109;
    EXPECT_EQ(Written(r), Written(expected)) << "every other field at its start, the texts empty";
    EXPECT_EQ(r.TauTorYd, 0.0);
    EXPECT_EQ(r.TauTorZd, 0.0);
    EXPECT_EQ(r.KlLength, 1.0);
    EXPECT_EQ(r.KShape, 1.0);
    EXPECT_EQ(r.KmAlf, 1.0);
    EXPECT_EQ(r.RatioLatBuckComp, 0.0);
    EXPECT_EQ(r.RatioLimit, 1.0);
    EXPECT_EQ(r.BuckYActive, 1);
}

// woodeu's stream is woodfr's without woodfr's six doubles (positions 3, 4, 41, 43, 44 and 57),
// and woodeu's reset still starts every field.
TEST(FrRecordLayout, WoodeusRecordIsUnchanged)
{
    const StreamContents fr = Written(ByPosition());
    const StreamContents eu5 = WrittenBy(woodeu::Eu5RecordLayout(), ByPosition());
    const std::vector<int> frsOwn = {3, 4, 41, 43, 44, 57};
    std::vector<std::uint64_t> withoutFrs;
    for (int position = 1; position <= 133; ++position)
        if (std::find(frsOwn.begin(), frsOwn.end(), position) == frsOwn.end())
            withoutFrs.push_back(fr.doubleBits[position - 1]);
    EXPECT_EQ(eu5.doubleBits, withoutFrs);
    EXPECT_EQ(eu5.longs, fr.longs);
    EXPECT_EQ(eu5.strings, fr.strings);

    EC5_CalcRecord r = ByPosition();
    timberfw::ResetRecord(woodeu::Eu5RecordLayout(), r);
    EXPECT_EQ(WrittenBy(woodeu::Eu5RecordLayout(), r), WrittenBy(woodeu::Eu5RecordLayout(), EC5_CalcRecord{}));
    EXPECT_EQ(r.Km, 0.0);
    EXPECT_EQ(r.CheckFlags, 0);
}

}  // namespace
