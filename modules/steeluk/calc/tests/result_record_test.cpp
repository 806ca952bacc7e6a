// The BS results record: its reset, its stream of 19 longs, 146 doubles and 4 strings in the
// fixed order of each channel, reading it back, and its finiteness test.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/calc/result_stream.h"

namespace {

using hostexchange::Bits;
using hostexchange::Channels;
using hostexchange::StreamWith;
using steeluk::CODE_Result;
using steeluk::ReadResultsRecord;
using steeluk::WriteResultsRecord;

// Longs 101..117 and the curve letters 'b', 'c'; doubles 1001.5..1146.5; four texts: every value
// of the stream its own.
Channels NumberedChannels()
{
    Channels c;
    for (LONG i = 0; i < 17; ++i) c.longs.push_back(101 + i);
    c.longs.push_back('b');
    c.longs.push_back('c');
    for (int i = 0; i < 146; ++i) c.doubles.push_back(1001.5 + i);
    c.strings = {"first", "second", "third", "fourth"};
    return c;
}

CODE_Result RecordFrom(const Channels& channels)
{
    return hostexchange::ReadFromChannels<CODE_Result>(
        channels, [](HostDataStream* stream, CODE_Result& record) { return ReadResultsRecord(stream, record); });
}

Channels Written(const CODE_Result& record)
{
    return hostexchange::WrittenBy(
        record, [](const CODE_Result& value, HostDataStream* stream) { return WriteResultsRecord(value, stream); });
}

// Every field holding a value of the numbered stream, then Reset: the reset values, with the four
// element ratios and the text block as they were.
TEST(BsResultRecord, ResetGivesTheResetValuesAndKeepsTheKeptFields)
{
    CODE_Result r = RecordFrom(NumberedChannels());
    r.Reset();
    const Channels written = Written(r);

    // Status 1, Flags 0, SectionFamily -1, ForceCase -1, BucklingY/Z 1, the six classes 1,
    // LengthLTKind and the four governing indexes 0, the curve letters 'a' (97).
    EXPECT_EQ(written.longs, (std::vector<LONG>{1, 0, -1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 97, 97}));

    // Positions (from 0) in the double channel: RatioLimit 3, FlangeRatio 29, Flange2Ratio 30,
    // FactorMLT 101, FactorMy/Myz/Mz 113-115, Epsilon 138, LambdaBase 139 are 1.0; kept: WebRatio,
    // Web2Ratio, Element4Ratio, Element3Ratio 16-19 and the text block's six numbers 140-145.
    std::vector<double> expected(146, 0.0);
    for (std::size_t one : {3, 29, 30, 101, 113, 114, 115, 138, 139}) expected[one] = 1.0;
    for (std::size_t kept : {16, 17, 18, 19, 140, 141, 142, 143, 144, 145})
        expected[kept] = 1001.5 + static_cast<double>(kept);
    EXPECT_EQ(Bits(written.doubles), Bits(expected));
    EXPECT_EQ(written.strings, (std::vector<std::string>{"first", "second", "third", "fourth"}));

    // A new record is a reset one, its kept ratios 0.
    const Channels fresh = Written(CODE_Result{});
    EXPECT_EQ(fresh.longs, written.longs);
    for (std::size_t kept : {16, 17, 18, 19, 140, 141, 142, 143, 144, 145}) expected[kept] = 0.0;
    EXPECT_EQ(Bits(fresh.doubles), Bits(expected));
}

TEST(BsResultRecord, ReadingPlacesEachValueInItsField)
{
    const Channels c = NumberedChannels();
    const CODE_Result r = RecordFrom(c);
    EXPECT_EQ(r.Status, 101);
    EXPECT_EQ(r.Flags, 102);
    EXPECT_EQ(r.BucklingZ, 106);
    EXPECT_EQ(r.SectionClass, 107);
    EXPECT_EQ(r.WebShearClass, 112);
    EXPECT_EQ(r.LengthLTKind, 113);
    EXPECT_EQ(r.GoverningUFS, 114);
    EXPECT_EQ(r.GoverningShear, 115);
    EXPECT_EQ(r.GoverningUFB, 116);
    EXPECT_EQ(r.GoverningLTB, 117);
    EXPECT_EQ(r.CurveY, 'b');
    EXPECT_EQ(r.CurveZ, 'c');
    const auto d = [&](std::size_t at) { return c.doubles[at]; };
    EXPECT_EQ(r.SlendernessY, d(0));
    EXPECT_EQ(r.RatioLimit, d(3));
    EXPECT_EQ(r.StressSpare1, d(4));
    EXPECT_EQ(r.SigmaMz2Scaled, d(15));
    EXPECT_EQ(r.WebRatio, d(16));
    EXPECT_EQ(r.Element3Ratio, d(19));
    EXPECT_EQ(r.LengthLT, d(26));
    EXPECT_EQ(r.WarpingConstant, d(27));
    EXPECT_EQ(r.Py, d(32));
    EXPECT_EQ(r.StrengthSpare, d(33));
    EXPECT_EQ(r.ShiftZ, d(46));
    EXPECT_EQ(r.UfsNc, d(47));
    EXPECT_EQ(r.UfsNMyMz, d(54));
    EXPECT_EQ(r.UfsVz, d(56));
    EXPECT_EQ(r.UfbMy, d(57));
    EXPECT_EQ(r.UfbNMyMz, d(60));
    EXPECT_EQ(r.UfbNMyMzLT, d(61));
    EXPECT_EQ(r.UfbNMyMzB, d(75));
    EXPECT_EQ(r.FlangeLimit1, d(81));
    EXPECT_EQ(r.SeffZ, d(90));
    EXPECT_EQ(r.FactorMLT, d(101));
    EXPECT_EQ(r.PczResistance, d(112));
    EXPECT_EQ(r.FactorMy, d(113));
    EXPECT_EQ(r.McZ2, d(131));
    EXPECT_EQ(r.LambdaBase, d(139));
    EXPECT_EQ(r.ResultText.textValue1, d(140));
    EXPECT_EQ(r.ResultText.textValue6, d(145));
    EXPECT_EQ(r.ResultText.text1, "first");
    EXPECT_EQ(r.ResultText.text4, "fourth");
}

// Written back, a record read from a stream gives the same stream, bit for bit: every value has
// a field of its own. 16-bit fields hold -1 and the ends of their range, the letters 'd', a
// double -0.0, and the point selection's doubles a NaN pattern.
TEST(BsResultRecord, EveryFieldTravelsThereAndBack)
{
    Channels c = NumberedChannels();
    c.longs[2] = -1;       // SectionFamily
    c.longs[6] = -32768;   // SectionClass
    c.longs[16] = 32767;   // GoverningLTB
    c.longs[1] = 1 << 20;  // Flags: a long of its own
    c.longs[17] = 'd';
    c.doubles[2] = -0.0;
    c.doubles[140] = std::numeric_limits<double>::quiet_NaN();
    c.doubles[141] = std::numeric_limits<double>::quiet_NaN();
    const CODE_Result r = RecordFrom(c);
    EXPECT_EQ(r.SectionFamily, -1);
    EXPECT_EQ(r.CurveY, 'd');
    const Channels back = Written(r);
    EXPECT_EQ(back.longs, c.longs);
    EXPECT_EQ(Bits(back.doubles), Bits(c.doubles));
    EXPECT_EQ(back.strings, c.strings);
}

// A stream that ends early or holds a long that its 16- or 8-bit field cannot hold fails, and
// the record keeps what it held.
TEST(BsResultRecord, AReadThatFailsLeavesTheRecord)
{
    struct Case {
        const char* what;
        void (*change)(Channels&);
    };
    const Case cases[] = {
        {"145 doubles", [](Channels& c) { c.doubles.pop_back(); }},
        {"18 longs", [](Channels& c) { c.longs.pop_back(); }},
        {"3 strings", [](Channels& c) { c.strings.pop_back(); }},
        {"ForceCase 32768", [](Channels& c) { c.longs[3] = 32768; }},
        {"GoverningLTB -32769", [](Channels& c) { c.longs[16] = -32769; }},
        {"CurveY 353 ('a' + 256)", [](Channels& c) { c.longs[17] = 353; }},
        {"CurveZ -129", [](Channels& c) { c.longs[18] = -129; }},
    };
    for (const Case& k : cases) {
        CODE_Result record;
        record.Ratio = 0.75;
        record.WebRatio = 31.5;
        Channels c = NumberedChannels();
        k.change(c);
        auto stream = StreamWith(c);
        EXPECT_EQ(ReadResultsRecord(stream.Get(), record), 0) << k.what;
        EXPECT_EQ(record.Ratio, 0.75) << k.what;
        EXPECT_EQ(record.WebRatio, 31.5) << k.what;
        EXPECT_EQ(record.CurveY, 'a') << k.what;
    }
}

TEST(BsResultRecord, AWriteStopsAtTheFirstFailedCall)
{
    for (int slot : {host::DataStream::SlotWriteLong, host::DataStream::SlotWriteDouble,
                     host::DataStream::SlotWriteString}) {
        auto stream = host::CreateHostObject<host::DataStream>();
        stream->Log().FailCall(slot, 2, E_FAIL);
        EXPECT_EQ(WriteResultsRecord(CODE_Result{}, stream.Get()), 0) << slot;
        EXPECT_EQ(stream->Log().CountOf(slot), 2) << slot;
    }
}

// The finiteness test reaches every double that holds a number: the plain fields, the kept
// ratios and the four deflection values; the point selection's raw bits are passed over.
TEST(BsResultRecord, FinitenessTestReachesEveryNumber)
{
    const CODE_Result r = RecordFrom(NumberedChannels());
    ASSERT_TRUE(steeluk::ResultsFinite(r));
    double CODE_Result::*const plain[] = {&CODE_Result::Ratio, &CODE_Result::WebRatio, &CODE_Result::Element3Ratio,
                                          &CODE_Result::StrengthSpare, &CODE_Result::UfbSpare5,
                                          &CODE_Result::PczResistance, &CODE_Result::LambdaBase};
    for (double CODE_Result::*field : plain) {
        for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
            CODE_Result changed = r;
            changed.*field = bad;
            EXPECT_FALSE(steeluk::ResultsFinite(changed));
        }
    }
    double codefw::CODE_ResultText::*const text[] = {&codefw::CODE_ResultText::textValue3,
                                                      &codefw::CODE_ResultText::textValue6};
    for (auto field : text) {
        CODE_Result changed = r;
        changed.ResultText.*field = -std::numeric_limits<double>::infinity();
        EXPECT_FALSE(steeluk::ResultsFinite(changed));
    }
    CODE_Result selection = r;
    selection.ResultText.textValue1 = std::numeric_limits<double>::quiet_NaN();
    selection.ResultText.textValue2 = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(steeluk::ResultsFinite(selection));
}

TEST(BsResultRecord, NotCheckableReasonTravelsInTheRecord)
{
    CODE_Result r;
    EXPECT_EQ(r.NotCheckableReason(), 0);
    r.SetNotCheckableReason(21725);
    EXPECT_EQ(RecordFrom(Written(r)).NotCheckableReason(), 21725);
    r.Reset();
    EXPECT_EQ(r.NotCheckableReason(), 0);
    r.StrengthSpare = 2.5;  // no whole number: no reason
    EXPECT_EQ(r.NotCheckableReason(), 0);
}

}  // namespace
