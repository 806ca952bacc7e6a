// The SNiP results record: its reset, its stream of 15 longs, 139 doubles and 4 strings in the
// fixed order of each channel, and reading it back.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/result_stream.h"

namespace {

using hostexchange::Bits;
using hostexchange::Channels;
using hostexchange::ContentsOf;
using hostexchange::StreamWith;
using steelru::CODE_Result;
using steelru::ReadResultsRecord;
using steelru::WriteResultsRecord;

// Longs 101..115, doubles 1001.5..1139.5 and four texts: every value of the stream its own.
Channels NumberedChannels()
{
    Channels c;
    for (LONG i = 0; i < 15; ++i) c.longs.push_back(101 + i);
    for (int i = 0; i < 139; ++i) c.doubles.push_back(1001.5 + i);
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

TEST(SnipResultRecord, ANewRecordIsAtItsDefaults)
{
    const CODE_Result r;
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.RatioLimit, 1.0);
    EXPECT_EQ(r.SectionFamily, -1);
    EXPECT_EQ(r.StressState, -1);
    EXPECT_EQ(r.MisesPoint, 0);
    EXPECT_EQ(r.Ru, 0.0);
    EXPECT_EQ(r.Rs, 0.0);
    EXPECT_EQ(r.NotCheckableReason(), 0);
}

// Every field holding a value of the numbered stream, then Reset: the longs and doubles the
// layout gives a reset record, MisesPoint, Ru, Rs and the text block as they were.
TEST(SnipResultRecord, AResetRecordWritesTheLayoutsDefaults)
{
    CODE_Result r = RecordFrom(NumberedChannels());
    r.Reset();
    const Channels written = Written(r);

    // Status 1, MisesPoint kept (102), SlendernessChecked, Flags, SectionFamily -1, StressState
    // -1, BucklingOnY 1, BucklingOnZ 1, then seven zeros.
    EXPECT_EQ(written.longs, (std::vector<LONG>{1, 102, 0, 0, -1, -1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));

    // Positions (from 0) of the channel: RatioLimit 3; FlangeRatio 24; Ru 28 and Rs 29 kept;
    // GammaCStrength 33, GammaCStability 34; LtbValues[2..4] 72-74; EccentricityY[3, 4] 82, 83;
    // EccentricityZ[3..5] 88-90; PhiMin, PhiY, PhiZ 96-98; PlasticN 106; GammaN 114; the text
    // block's six doubles 133-138 kept.
    std::vector<double> expected(139, 0.0);
    for (std::size_t one : {3, 24, 33, 34, 72, 73, 74, 82, 83, 88, 89, 90, 96, 97, 98, 106, 114}) expected[one] = 1.0;
    for (std::size_t kept : {28, 29, 133, 134, 135, 136, 137, 138}) expected[kept] = 1001.5 + static_cast<double>(kept);
    EXPECT_EQ(Bits(written.doubles), Bits(expected));
    EXPECT_EQ(written.strings, (std::vector<std::string>{"first", "second", "third", "fourth"}));
}

TEST(SnipResultRecord, ReadingPlacesEachValueInItsField)
{
    const Channels c = NumberedChannels();
    const CODE_Result r = RecordFrom(c);
    EXPECT_EQ(r.Status, 101);
    EXPECT_EQ(r.MisesPoint, 102);
    EXPECT_EQ(r.Flags, 104);
    EXPECT_EQ(r.SectionFamily, 105);
    EXPECT_EQ(r.CompressedFlange, 111);
    EXPECT_EQ(r.StabilityCase, 115);
    const auto d = [&](std::size_t at) { return c.doubles[at]; };
    EXPECT_EQ(r.SlendernessY, d(0));
    EXPECT_EQ(r.RatioLimit, d(3));
    EXPECT_EQ(r.Stresses[5], d(8));  // element 5 before element 4
    EXPECT_EQ(r.Stresses[4], d(9));
    EXPECT_EQ(r.Stresses[13], d(17));
    EXPECT_EQ(r.FlangeRatio3, d(26));
    EXPECT_EQ(r.Ru, d(28));
    EXPECT_EQ(r.ModulusZ, d(39));
    EXPECT_EQ(r.StrengthRatios[8], d(48));
    EXPECT_EQ(r.StrengthRatios[13], d(49));
    EXPECT_EQ(r.StrengthRatios[20], d(56));
    EXPECT_EQ(r.StrengthAux[1], d(58));
    EXPECT_EQ(r.StabilityAux[4], d(69));
    EXPECT_EQ(r.EccentricityZ[5], d(90));
    EXPECT_EQ(r.SectionProp13, d(101));
    EXPECT_EQ(r.GammaN, d(114));
    EXPECT_EQ(r.StrengthRatios[11], d(115));
    EXPECT_EQ(r.StrengthRatios[12], d(116));
    EXPECT_EQ(r.StrengthRatios[9], d(117));
    EXPECT_EQ(r.StrengthRatios[21], d(118));
    EXPECT_EQ(r.StrengthRatios[10], d(119));
    EXPECT_EQ(r.StrengthRatios[22], d(120));
    EXPECT_EQ(r.Spare4, d(121));
    EXPECT_EQ(r.WebCritical[0], d(122));
    EXPECT_EQ(r.WebCritical[2], d(123));  // element 2 before element 1
    EXPECT_EQ(r.WebCritical[1], d(124));
    EXPECT_EQ(r.WebLimits[6], d(132));
    EXPECT_EQ(r.ResultText.textValue1, d(133));
    EXPECT_EQ(r.ResultText.textValue6, d(138));
    EXPECT_EQ(r.ResultText.text4, "fourth");
}

// Written back, a record read from a stream gives the same stream, bit for bit: every value has
// a field of its own. 16-bit fields hold -1 and the ends of their range, a double -0.0.
TEST(SnipResultRecord, EveryFieldTravelsThereAndBack)
{
    Channels c = NumberedChannels();
    c.longs[4] = -1;       // SectionFamily
    c.longs[8] = -32768;   // GoverningFibreY
    c.longs[9] = 32767;    // GoverningFibreZ
    c.longs[3] = 1 << 20;  // Flags: a long of its own
    c.doubles[2] = -0.0;
    const CODE_Result r = RecordFrom(c);
    EXPECT_EQ(r.SectionFamily, -1);
    const Channels back = Written(r);
    EXPECT_EQ(back.longs, c.longs);
    EXPECT_EQ(Bits(back.doubles), Bits(c.doubles));
    EXPECT_EQ(back.strings, c.strings);
}

// A stream that ends early or holds a long that no 16-bit field can hold fails, and the record
// keeps what it held.
TEST(SnipResultRecord, AReadThatFailsLeavesTheRecord)
{
    struct Case {
        const char* what;
        void (*change)(Channels&);
    };
    const Case cases[] = {
        {"138 doubles", [](Channels& c) { c.doubles.pop_back(); }},
        {"14 longs", [](Channels& c) { c.longs.pop_back(); }},
        {"3 strings", [](Channels& c) { c.strings.pop_back(); }},
        {"SectionFamily 32768", [](Channels& c) { c.longs[4] = 32768; }},
        {"StabilityCase -32769", [](Channels& c) { c.longs[14] = -32769; }},
    };
    for (const Case& k : cases) {
        CODE_Result record;
        record.Ratio = 0.75;
        record.MisesPoint = 3;
        Channels c = NumberedChannels();
        k.change(c);
        auto stream = StreamWith(c);
        EXPECT_EQ(ReadResultsRecord(stream.Get(), record), 0) << k.what;
        EXPECT_EQ(record.Ratio, 0.75) << k.what;
        EXPECT_EQ(record.MisesPoint, 3) << k.what;
        EXPECT_EQ(record.Status, 1) << k.what;
    }
}

TEST(SnipResultRecord, AWriteStopsAtTheFirstFailedCall)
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
