// The NS results record: its reset, its stream of 16 longs, 129 doubles and 4 strings in the
// fixed order of each channel, and reading it back.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "modules/steelno/calc/code_result.h"
#include "modules/steelno/calc/result_stream.h"

namespace {

using hostexchange::Bits;
using hostexchange::Channels;
using hostexchange::ContentsOf;
using hostexchange::StreamWith;
using steelno::CODE_Result;
using steelno::ReadResultsRecord;
using steelno::WriteResultsRecord;

// Longs 101..116, doubles 1001.5..1129.5 and four texts: every value of the stream its own.
Channels NumberedChannels()
{
    Channels c;
    for (LONG i = 0; i < 16; ++i) c.longs.push_back(101 + i);
    for (int i = 0; i < 129; ++i) c.doubles.push_back(1001.5 + i);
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

// Every field holding a value of the numbered stream, then ResetResults: the reset values, with
// PartClassA..D, PartRatioA..C, Reserved9..14 and the texts as they were.
TEST(NsResultRecord, ResetGivesTheResetValuesAndKeepsTheKeptFields)
{
    CODE_Result r = RecordFrom(NumberedChannels());
    r.ResetResults();
    const Channels written = Written(r);

    // Status 1, CheckFlags 0, SectionFamily -1, ForceCase -1, BuckActiveY 1, BuckActiveZ 1,
    // SectionClass 1, PartClassA..D kept (108..111), then five zeros.
    EXPECT_EQ(written.longs, (std::vector<LONG>{1, 0, -1, -1, 1, 1, 1, 108, 109, 110, 111, 0, 0, 0, 0, 0}));

    // Positions (from 0) of the channel: RatioLimit 3; KY, KZ, KLT 27-29; ChiY, ChiZ, ChiMin 62-64;
    // PartRatioD, PartRatioE 65, 66; ChiLT 68; GammaM0 1.1 (70), GammaM1 1.1 (71), GammaM2 1.25 (72);
    // kept: PartRatioA..C 16-18 and Reserved9..14 123-128.
    std::vector<double> expected(129, 0.0);
    for (std::size_t one : {3, 27, 28, 29, 62, 63, 64, 65, 66, 68}) expected[one] = 1.0;
    expected[70] = 1.1;
    expected[71] = 1.1;
    expected[72] = 1.25;
    for (std::size_t kept : {16, 17, 18, 123, 124, 125, 126, 127, 128}) expected[kept] = 1001.5 + static_cast<double>(kept);
    EXPECT_EQ(Bits(written.doubles), Bits(expected));
    EXPECT_EQ(written.strings, (std::vector<std::string>{"first", "second", "third", "fourth"}));

    // A new record is the same as a reset one where the reset reaches.
    EXPECT_EQ(Written(CODE_Result{}).longs, (std::vector<LONG>{1, 0, -1, -1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(NsResultRecord, ReadingPlacesEachValueInItsField)
{
    const Channels c = NumberedChannels();
    const CODE_Result r = RecordFrom(c);
    EXPECT_EQ(r.Status, 101);
    EXPECT_EQ(r.CheckFlags, 102);
    EXPECT_EQ(r.BuckActiveZ, 106);
    EXPECT_EQ(r.SectionClass, 107);
    EXPECT_EQ(r.PartClassD, 111);
    EXPECT_EQ(r.CompressedFlange, 112);
    EXPECT_EQ(r.UfsGoverning, 113);
    EXPECT_EQ(r.UfsShearGoverning, 114);
    EXPECT_EQ(r.UfbGoverning, 115);
    EXPECT_EQ(r.UfbLtActive, 116);
    const auto d = [&](std::size_t at) { return c.doubles[at]; };
    EXPECT_EQ(r.SlendernessYOut, d(0));
    EXPECT_EQ(r.RatioLimit, d(3));
    EXPECT_EQ(r.SigmaMzLeft, d(9));  // the y- fibre before the z- fibre
    EXPECT_EQ(r.SigmaMyBottom, d(10));
    EXPECT_EQ(r.SigmaMzRightB, d(15));
    EXPECT_EQ(r.BuckFactorY, d(19));
    EXPECT_EQ(r.LengthLT, d(37));
    EXPECT_EQ(r.ExpAlpha, d(38));
    EXPECT_EQ(r.Fy, d(80));
    EXPECT_EQ(r.PhiZ, d(100));
    EXPECT_EQ(r.UfsN, d(106));
    EXPECT_EQ(r.UfsNMyVz, d(116));
    EXPECT_EQ(r.UfbN, d(117));  // the 118th double
    EXPECT_EQ(r.UfbMy, d(118));  // the 119th
    EXPECT_EQ(r.UfbNMLt, d(121));
    EXPECT_EQ(r.MdYfl, d(122));
    EXPECT_EQ(r.Reserved14, d(128));
    EXPECT_EQ(r.Text1, "first");
    EXPECT_EQ(r.Text4, "fourth");
}

// Written back, a record read from a stream gives the same stream, bit for bit: every value has
// a field of its own. 16-bit fields hold -1 and the ends of their range, a double -0.0, and the
// point selection's doubles a NaN pattern.
TEST(NsResultRecord, EveryFieldTravelsThereAndBack)
{
    Channels c = NumberedChannels();
    c.longs[2] = -1;       // SectionFamily
    c.longs[3] = -1;       // ForceCase
    c.longs[7] = -32768;   // PartClassA
    c.longs[8] = 32767;    // PartClassB
    c.longs[1] = 1 << 20;  // CheckFlags: a long of its own
    c.doubles[2] = -0.0;
    c.doubles[123] = std::numeric_limits<double>::quiet_NaN();  // Reserved9
    c.doubles[124] = std::numeric_limits<double>::quiet_NaN();  // Reserved10
    const CODE_Result r = RecordFrom(c);
    EXPECT_EQ(r.SectionFamily, -1);
    EXPECT_EQ(r.ForceCase, -1);
    const Channels back = Written(r);
    EXPECT_EQ(back.longs, c.longs);
    EXPECT_EQ(Bits(back.doubles), Bits(c.doubles));
    EXPECT_EQ(back.strings, c.strings);
}

// A stream that ends early (the long channel after its fifth long included) or holds a long no
// 16-bit field can hold fails, and the record keeps what it held.
TEST(NsResultRecord, AReadThatFailsLeavesTheRecord)
{
    struct Case {
        const char* what;
        void (*change)(Channels&);
    };
    const Case cases[] = {
        {"128 doubles", [](Channels& c) { c.doubles.pop_back(); }},
        {"5 longs", [](Channels& c) { c.longs.resize(5); }},
        {"3 strings", [](Channels& c) { c.strings.pop_back(); }},
        {"SectionFamily 32768", [](Channels& c) { c.longs[2] = 32768; }},
        {"UfbLtActive -32769", [](Channels& c) { c.longs[15] = -32769; }},
    };
    for (const Case& k : cases) {
        CODE_Result record;
        record.Ratio = 0.75;
        record.PartClassA = 3;
        Channels c = NumberedChannels();
        k.change(c);
        auto stream = StreamWith(c);
        EXPECT_EQ(ReadResultsRecord(stream.Get(), record), 0) << k.what;
        EXPECT_EQ(record.Ratio, 0.75) << k.what;
        EXPECT_EQ(record.PartClassA, 3) << k.what;
        EXPECT_EQ(record.SectionFamily, -1) << k.what;
    }
}

// The reader rewinds every channel: a stream read once reads again the same.
TEST(NsResultRecord, AStreamReadsTwice)
{
    auto stream = StreamWith(NumberedChannels());
    CODE_Result first;
    CODE_Result second;
    EXPECT_EQ(ReadResultsRecord(stream.Get(), first), 1);
    EXPECT_EQ(ReadResultsRecord(stream.Get(), second), 1);
    EXPECT_EQ(second.UfbN, 1118.5);
    EXPECT_EQ(second.Text4, "fourth");
}

TEST(NsResultRecord, AWriteStopsAtTheFirstFailedCall)
{
    for (int slot : {host::DataStream::SlotWriteLong, host::DataStream::SlotWriteDouble,
                     host::DataStream::SlotWriteString}) {
        auto stream = host::CreateHostObject<host::DataStream>();
        stream->Log().FailCall(slot, 2, E_FAIL);
        EXPECT_EQ(WriteResultsRecord(CODE_Result{}, stream.Get()), 0) << slot;
        EXPECT_EQ(stream->Log().CountOf(slot), 2) << slot;
    }
}

}  // namespace
