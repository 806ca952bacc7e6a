// The PN-B-03150 results record: its reset, its stream of 19 longs, 132 doubles and 7 strings in
// the writer's interleaving, reading it back field by field, the text block's Clear, and the
// finiteness test.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "common/codefw/calc/point_selection.h"
#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "modules/woodpol/calc/pn_code_result.h"
#include "modules/woodpol/calc/pn_result_stream.h"

namespace {

using hostexchange::Bits;
using hostexchange::Channels;
using hostexchange::StreamWith;
using woodpol::CODE_Result;
using woodpol::ReadResultsRecord;
using woodpol::WriteResultsRecord;

// Longs 101..119; doubles 1000.5..1131.5 with the selection ints 7, -8, 9, -10 in doubles 120 and
// 121 (positions 119, 120); seven texts: every value of the stream its own.
Channels NumberedChannels()
{
    Channels c;
    for (LONG i = 0; i < 19; ++i) c.longs.push_back(101 + i);
    for (int i = 0; i < 132; ++i) c.doubles.push_back(1000.5 + i);
    c.doubles[119] = codefw::PackPair(7, -8);
    c.doubles[120] = codefw::PackPair(9, -10);
    c.strings = {"fin y", "fin z", "disp x", "disp y", "fin yz", "inst y", "inst z"};
    return c;
}

CODE_Result RecordFrom(const Channels& channels)
{
    return hostexchange::ReadFromChannels<CODE_Result>(channels, ReadResultsRecord);
}

Channels Written(const CODE_Result& record)
{
    return hostexchange::WrittenBy(record, WriteResultsRecord);
}

// Every field holding a value of the numbered stream, then Reset: the reset values, the text
// block as it was (its deflection states travel as double 8).
TEST(PnResultRecord, ResetGivesTheResetValuesAndKeepsTheTextBlock)
{
    CODE_Result r = RecordFrom(NumberedChannels());
    r.Reset();
    const Channels written = Written(r);

    // Status 1, BucklingY and BucklingZ 1 (longs 5, 6), every other long 0.
    EXPECT_EQ(written.longs, (std::vector<LONG>{1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Doubles (numbers of the stream table less 1) reset to 1.0: LimitRatio 4; BetaC to LengthZ
    // 18-25; LambdaY to FvD 30-48; KSys 72; CurveKr to CurveKdis 74-77; KmodFiC to Kfi 116-119.
    // Kept: the text block, 8 and 120-132.
    std::vector<double> expected(132, 0.0);
    std::vector<std::size_t> ones{3, 71, 73, 74, 75, 76, 115, 116, 117, 118};
    for (std::size_t i = 17; i <= 24; ++i) ones.push_back(i);
    for (std::size_t i = 29; i <= 47; ++i) ones.push_back(i);
    for (std::size_t one : ones) expected[one] = 1.0;
    const Channels numbered = NumberedChannels();
    for (std::size_t kept = 119; kept < 132; ++kept) expected[kept] = numbered.doubles[kept];
    expected[7] = numbered.doubles[7];
    EXPECT_EQ(Bits(written.doubles), Bits(expected));
    EXPECT_EQ(written.strings, numbered.strings);

    // A new record is a reset one with an empty text block.
    const Channels fresh = Written(CODE_Result{});
    EXPECT_EQ(fresh.longs, written.longs);
    for (std::size_t kept = 119; kept < 132; ++kept) expected[kept] = 0.0;
    expected[7] = 0.0;
    EXPECT_EQ(Bits(fresh.doubles), Bits(expected));
    EXPECT_EQ(fresh.strings, std::vector<std::string>(7));
}

TEST(PnResultRecord, ReadingPlacesEachValueInItsField)
{
    const Channels c = NumberedChannels();
    const CODE_Result r = RecordFrom(c);
    // Longs by their numbers in the stream table.
    EXPECT_EQ(r.Status, 101);
    EXPECT_EQ(r.Flags, 102);
    EXPECT_EQ(r.MessagesRecorded, 103);
    EXPECT_EQ(r.SlendernessExceeded, 104);
    EXPECT_EQ(r.BucklingY, 105);
    EXPECT_EQ(r.BucklingZ, 106);
    EXPECT_EQ(r.LastPickIndex, 107);
    EXPECT_EQ(r.StressCase, 108);
    EXPECT_EQ(r.SectionCandidate, 109);
    EXPECT_EQ(r.MemberCandidate, 110);
    EXPECT_EQ(r.FireCase, 111);
    EXPECT_EQ(r.FireSide3, 112);
    EXPECT_EQ(r.FireSide1, 113);
    EXPECT_EQ(r.FireSide2, 114);
    EXPECT_EQ(r.FireSide4, 115);
    EXPECT_EQ(r.FireMethod, 116);
    EXPECT_EQ(r.FireRounding, 117);
    EXPECT_EQ(r.FireUserRate, 118);
    EXPECT_EQ(r.FireGapFilled, 119);
    // Doubles by their numbers less 1.
    const auto d = [&](std::size_t number) { return c.doubles[number - 1]; };
    EXPECT_EQ(r.LambdaYCopy, d(1));
    EXPECT_EQ(r.LimitRatio, d(4));
    EXPECT_EQ(r.TauY, d(5));
    EXPECT_EQ(r.Reserved1, d(7));
    EXPECT_EQ(r.Text.DeflectionStates, d(8));
    EXPECT_EQ(r.SigmaT, d(9));
    EXPECT_EQ(r.SigmaMz2, d(14));
    EXPECT_EQ(r.BetaC, d(18));
    EXPECT_EQ(r.ConnectorSpacingY, d(28));
    EXPECT_EQ(r.LambdaY, d(30));
    EXPECT_EQ(r.Kcrit, d(38));
    EXPECT_EQ(r.FvD, d(48));
    EXPECT_EQ(r.RatioAxial, d(51));
    EXPECT_EQ(r.RatioShearY, d(56));
    EXPECT_EQ(r.Wy, d(57));
    EXPECT_EQ(r.Wz, d(58));
    EXPECT_EQ(r.RatioTaper1, d(59));
    EXPECT_EQ(r.FmAlphaCD, d(68));
    EXPECT_EQ(r.KSys, d(72));
    EXPECT_EQ(r.TaperAngle, d(78));
    EXPECT_EQ(r.CurveInput3, d(81));
    EXPECT_EQ(r.FireRateUser, d(82));
    EXPECT_EQ(r.CharDepth, d(89));
    EXPECT_EQ(r.ResWidth, d(90));
    EXPECT_EQ(r.ResPiece2Member, d(103));
    EXPECT_EQ(r.ResIy, d(104));
    EXPECT_EQ(r.ResDistZ2Member, d(115));
    EXPECT_EQ(r.Kfi, d(119));
    EXPECT_EQ(r.Text.Selection, (std::array<LONG, 4>{7, -8, 9, -10}));
    EXPECT_EQ(r.Text.DeflFinY, d(122));
    EXPECT_EQ(r.Text.DispY, d(125));
    EXPECT_EQ(r.Text.DeflFinYZ, d(126));
    EXPECT_EQ(r.Text.DeflFinYNoCamber, d(127));
    EXPECT_EQ(r.Text.DeflInstY, d(128));
    EXPECT_EQ(r.Text.DeflFinZNoCamber, d(130));
    EXPECT_EQ(r.Text.DeflInstZNoCamber, d(132));
    EXPECT_EQ(r.Text.TextFinY, "fin y");
    EXPECT_EQ(r.Text.TextDispY, "disp y");
    EXPECT_EQ(r.Text.TextFinYZ, "fin yz");
    EXPECT_EQ(r.Text.TextInstY, "inst y");
    EXPECT_EQ(r.Text.TextInstZ, "inst z");
}

// The writer's calls interleave the channels as the layout gives them: long 1; doubles 1-4;
// long 2; doubles 5-58; longs 3-10; doubles 59-81; longs 11-19; doubles 82-125; strings 1-4;
// double 126; string 5; doubles 127-132; strings 6, 7.
TEST(PnResultRecord, WriterInterleavesTheChannelsInTheLayoutsOrder)
{
    using S = host::DataStream;
    struct Run {
        int slot;
        int count;
    };
    const Run runs[] = {{S::SlotWriteLong, 1},   {S::SlotWriteDouble, 4},  {S::SlotWriteLong, 1},
                        {S::SlotWriteDouble, 54}, {S::SlotWriteLong, 8},   {S::SlotWriteDouble, 23},
                        {S::SlotWriteLong, 9},   {S::SlotWriteDouble, 44}, {S::SlotWriteString, 4},
                        {S::SlotWriteDouble, 1}, {S::SlotWriteString, 1},  {S::SlotWriteDouble, 6},
                        {S::SlotWriteString, 2}};
    std::vector<int> expected{S::SlotReset};
    for (const Run& run : runs) expected.insert(expected.end(), static_cast<std::size_t>(run.count), run.slot);

    auto stream = host::CreateHostObject<host::DataStream>();
    stream->Log().StartLogging();
    ASSERT_EQ(WriteResultsRecord(RecordFrom(NumberedChannels()), stream.Get()), 1);
    std::vector<int> slots;
    for (const host::Call& call : stream->Log().Calls()) slots.push_back(call.slot);
    EXPECT_EQ(slots, expected);
}

// Written back, a record read from a stream gives the same stream, bit for bit: every value has a
// field of its own. The 16-bit fields hold the ends of their range, a double -0.0, the selection
// the bits of a NaN pattern, and a text is empty.
TEST(PnResultRecord, EveryFieldTravelsThereAndBack)
{
    Channels c = NumberedChannels();
    c.longs[1] = 1 << 20;  // Flags: a long of its own
    c.longs[3] = -32768;   // SlendernessExceeded
    c.longs[18] = 32767;   // FireGapFilled
    c.doubles[2] = -0.0;
    c.doubles[119] = std::numeric_limits<double>::quiet_NaN();
    c.strings[4] = "";
    const CODE_Result r = RecordFrom(c);
    EXPECT_EQ(r.SlendernessExceeded, -32768);
    EXPECT_EQ(r.Text.TextFinYZ, "");
    const Channels back = Written(r);
    EXPECT_EQ(back.longs, c.longs);
    EXPECT_EQ(Bits(back.doubles), Bits(c.doubles));
    EXPECT_EQ(back.strings, c.strings);
}

// A stream cut short in any channel, or holding a long that its 16-bit field cannot hold, fails;
// the record keeps what it held, the text block included.
TEST(PnResultRecord, AReadThatFailsLeavesTheRecord)
{
    struct Case {
        const char* what;
        void (*change)(Channels&);
    };
    const Case cases[] = {
        {"131 doubles", [](Channels& c) { c.doubles.pop_back(); }},
        {"18 longs", [](Channels& c) { c.longs.pop_back(); }},
        {"6 strings", [](Channels& c) { c.strings.pop_back(); }},
        {"no values", [](Channels& c) { c = Channels{}; }},
        {"StressCase 32768", [](Channels& c) { c.longs[7] = 32768; }},
        {"FireGapFilled -32769", [](Channels& c) { c.longs[18] = -32769; }},
    };
    CODE_Result before;
    before.Ratio = 0.75;
    before.StressCase = 5;
    before.Text.Selection = {1, 2, 3, 4};
    before.Text.TextInstZ = "kept";
    for (const Case& k : cases) {
        CODE_Result record = before;
        Channels c = NumberedChannels();
        k.change(c);
        auto stream = StreamWith(c);
        EXPECT_EQ(ReadResultsRecord(stream.Get(), record), 0) << k.what;
        EXPECT_EQ(record, before) << k.what;
    }
}

TEST(PnResultRecord, AWriteStopsAtTheFirstFailedCall)
{
    for (int slot : {host::DataStream::SlotWriteLong, host::DataStream::SlotWriteDouble,
                     host::DataStream::SlotWriteString}) {
        auto stream = host::CreateHostObject<host::DataStream>();
        stream->Log().FailCall(slot, 2, E_FAIL);
        EXPECT_EQ(WriteResultsRecord(CODE_Result{}, stream.Get()), 0) << slot;
        EXPECT_EQ(stream->Log().CountOf(slot), 2) << slot;
    }
}

// Clear empties the values and texts of the block and keeps the selection.
TEST(PnResultRecord, ClearKeepsTheSelection)
{
    CODE_Result r = RecordFrom(NumberedChannels());
    r.Text.Clear();
    woodpol::CODE_ResultText expected;
    expected.Selection = {7, -8, 9, -10};
    EXPECT_EQ(r.Text, expected);
}

// The finiteness test reaches every double that holds a number, the text block's deflections
// among them; the selection's bytes are passed over.
TEST(PnResultRecord, FinitenessTestReachesEveryNumber)
{
    const CODE_Result r = RecordFrom(NumberedChannels());
    ASSERT_TRUE(woodpol::ResultsFinite(r));
    double CODE_Result::*const plain[] = {&CODE_Result::LambdaYCopy, &CODE_Result::Ratio, &CODE_Result::Reserved3,
                                          &CODE_Result::RatioTaper, &CODE_Result::CurveInput3, &CODE_Result::Kfi};
    for (double CODE_Result::*field : plain) {
        for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
            CODE_Result changed = r;
            changed.*field = bad;
            EXPECT_FALSE(woodpol::ResultsFinite(changed));
        }
    }
    double woodpol::CODE_ResultText::*const text[] = {&woodpol::CODE_ResultText::DeflFinY,
                                                       &woodpol::CODE_ResultText::DeflFinYZ,
                                                       &woodpol::CODE_ResultText::DeflInstZNoCamber,
                                                       &woodpol::CODE_ResultText::DeflectionStates};
    for (auto field : text) {
        CODE_Result changed = r;
        changed.Text.*field = -std::numeric_limits<double>::infinity();
        EXPECT_FALSE(woodpol::ResultsFinite(changed));
    }
    CODE_Result selection = RecordFrom([] {
        Channels c = NumberedChannels();
        c.doubles[119] = std::numeric_limits<double>::quiet_NaN();
        return c;
    }());
    EXPECT_TRUE(woodpol::ResultsFinite(selection));
}

TEST(PnResultRecord, NotCheckableReasonTravelsInTheRecord)
{
    CODE_Result r;
    EXPECT_EQ(r.NotCheckableReason(), 0);
    r.SetNotCheckableReason(21725);
    EXPECT_EQ(RecordFrom(Written(r)).NotCheckableReason(), 21725);
    r.Reset();
    EXPECT_EQ(r.NotCheckableReason(), 0);
}

}  // namespace
