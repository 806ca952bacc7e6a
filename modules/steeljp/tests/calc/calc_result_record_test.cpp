// The results record: its reset values, its stream layout and reading it back.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "host/objects/call_log.h"
#include "modules/steeljp/calc/code_result.h"
#include "modules/steeljp/calc/point_selection.h"
#include "modules/steeljp/calc/result_items.h"
#include "modules/steeljp/calc/result_stream.h"
#include "modules/steeljp/calc/testing/stream_channels.h"

namespace {

using steeljp::CODE_Result;
using steeljp::ReadResultsRecord;
using steeljp::WriteResultsRecord;
using steeljp::testing::ChannelsOf;
using steeljp::testing::NewStream;
using steeljp::testing::StreamChannels;
using steeljp::testing::StreamWith;

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

std::vector<std::uint64_t> Bits(const std::vector<double>& values)
{
    std::vector<std::uint64_t> bits;
    for (double v : values) bits.push_back(Bits(v));
    return bits;
}

// The record and the expected channels both take their NaN from here, so the two sides hold the
// same bit pattern and a bitwise comparison can succeed.
constexpr double kQuietNaN = std::numeric_limits<double>::quiet_NaN();

// The stream of a reset record, item by item from the layout table with the reset values.
const std::vector<LONG> kResetLongs = {
    1, 0, 0, 0,        // 1-4: status, eqStressSide, slenderLimitChecked, gridSelector
    0, -1, -1, 1, 1,   // 9-13: flags, family, stressState, buckY, buckZ
    0, 0,              // 28-29: cornerY, cornerZ
    0,                 // 33: compFlange
    0,                 // 49: sectionCase
    0,                 // 64: shearCase
    0,                 // 67: memberCase
    68, 68, 0, 0, 0,   // 115-119: codeMarkA, codeMarkB, shape, notCheckable, reserved28
    0,                 // 127: reserved31
    0,                 // 178: memberCase2
};

// Builds the expected double channel of a new record. The numbers in the comments are item numbers
// of the layout, and they jump where an item travels as a long: after 5-8 comes 14, since 9-13 are
// in kResetLongs. The runs add up to 162 values. Adding or moving an item means changing its run
// here, the longs above and the two numbered helpers below.
std::vector<double> ResetDoubles()
{
    std::vector<double> d = {0, 0, 0, 1.0};      // 5-8: ..., limitRatio 1.0
    // The count of a run is last minus first plus one: 27 - 14 + 1 = 14.
    d.insert(d.end(), 14, 0.0);                  // 14-27
    d.insert(d.end(), 3, 0.0);                   // 30-32
    d.insert(d.end(), {0, 0, 1.0});              // 34-36: Iw, It, flangeRatio1 1.0
    d.insert(d.end(), 12, 0.0);                  // 37-48
    d.insert(d.end(), 14, 0.0);                  // 50-63
    d.insert(d.end(), 2, 0.0);                   // 65-66
    d.insert(d.end(), {0, 0, 0, 1.0, 1.0});      // 68-72: ufbN, ufbMy, ufbMyMz, reserved5, reserved7
    d.insert(d.end(), 9, 0.0);                   // 73-81: reserved10 .. reserved22
    d.insert(d.end(), {1.0, 1.0, 1.0});          // 82-84: reserved2 .. reserved4
    d.insert(d.end(), 30, 0.0);                  // 85-114 (reserved9 of a new record is 0)
    d.insert(d.end(), {1.0, 1.0, 1.0, 1.0, 0, 1.0, 0});  // 120-126: divBy1 .. divBz2, tMax, reserved29, reserved30
    d.insert(d.end(), 5, 1.0);                   // 128-132: reserved32 .. reserved36
    d.insert(d.end(), 12, 0.0);                  // 133-144: nuY, nuZ, reserved37 .. reserved46
    d.insert(d.end(), {1.0, 1.0});               // 145-146: reserved47, reserved48
    d.insert(d.end(), 31, 0.0);                  // 147-177
    // Item 178 is a long, so in the double channel these six values follow item 177 directly.
    d.insert(d.end(), 6, 0.0);                   // 179-184: text values
    return d;
}

TEST(ResultRecord, ResetValuesAreThoseOfTheLayoutTable)
{
    const CODE_Result r;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.limitRatio, 1.0);
    EXPECT_EQ(r.family, -1);
    EXPECT_EQ(r.stressState, -1);
    EXPECT_EQ(r.buckY, 1);
    EXPECT_EQ(r.buckZ, 1);
    EXPECT_EQ(r.codeMarkA, 68);
    EXPECT_EQ(r.codeMarkB, 68);
    EXPECT_EQ(r.flangeRatio1, 1.0);
    EXPECT_EQ(r.compCorner, 0);
    EXPECT_EQ(r.eqStressSide, 0);  // left open by the layout: a new record starts at 0
    EXPECT_EQ(r.reserved9, 0.0);
    EXPECT_EQ(r.text.textValue1, 0.0);
    EXPECT_TRUE(r.text.text1.empty());
}

// Reset is not the same as assigning a new record: some fields keep what they held. Each kept
// field first gets a value that differs from that of a new record, otherwise keeping and resetting
// would look alike. governingRatio and family are the counterpart, showing that Reset did run.
TEST(ResultRecord, ResetLeavesTheEquivalentStressSideReserved9AndTheTextBlock)
{
    CODE_Result r;
    r.eqStressSide = 1;
    r.reserved9 = 9.5;
    r.text.textValue3 = 3.5;
    r.text.text2 = "kept";
    r.governingRatio = 0.8;
    r.family = 4;
    r.Reset();
    EXPECT_EQ(r.eqStressSide, 1);
    EXPECT_EQ(r.reserved9, 9.5);
    EXPECT_EQ(r.text.textValue3, 3.5);
    EXPECT_EQ(r.text.text2, "kept");
    EXPECT_EQ(r.governingRatio, 0.0);
    EXPECT_EQ(r.family, -1);
}

// Reset leaves the text block alone, so emptying it takes this separate call. The test looks at
// the last number and the last string of the block.
TEST(ResultRecord, ClearEmptiesTheTextBlock)
{
    CODE_Result r;
    r.text.textValue6 = 6.0;
    r.text.text4 = "x";
    r.text.Clear();
    EXPECT_EQ(r.text.textValue6, 0.0);
    EXPECT_TRUE(r.text.text4.empty());
}

TEST(ResultRecordStream, AResetRecordWrites22Longs162DoublesAnd4Strings)
{
    auto stream = NewStream();
    ASSERT_EQ(WriteResultsRecord(CODE_Result{}, stream.Get()), 1);
    const StreamChannels written = ChannelsOf(stream.Get());
    EXPECT_EQ(written.longs, kResetLongs);
    // The size is asserted first, so a missing or extra item ends the test with a plain count
    // instead of two long lists of bit patterns. 22 longs, 162 doubles and 4 strings make the 188
    // items of the layout.
    ASSERT_EQ(written.doubleBits.size(), 162u);
    EXPECT_EQ(written.doubleBits, Bits(ResetDoubles()));
    EXPECT_EQ(written.strings, (std::vector<std::string>{"", "", "", ""}));
}

// Every item holds its item number of the layout table (strings "185".."188"); a few doubles
// hold -0.0, a quiet NaN and infinity, a 16-bit field a negative number.
CODE_Result NumberedRecord()
{
    CODE_Result r;
    r.status = 1, r.eqStressSide = 2, r.slenderLimitChecked = 3, r.gridSelector = 4;
    r.reportLamY = -0.0, r.reportLamZ = 6, r.governingRatio = kQuietNaN, r.limitRatio = 8;
    r.flags = 9, r.family = 10, r.stressState = 11, r.buckY = 12, r.buckZ = 13;
    r.tauYHost = 14, r.tauZHost = 15, r.tauY = 16, r.tauZ = 17, r.sigNt = 18, r.sigN = 19, r.sigBy1 = 20;
    r.sigBz1 = 21, r.sigBy2 = 22, r.sigBz2 = 23, r.sigBy1Dir = 24, r.sigBz1Dir = 25, r.sigBy2Dir = 26;
    r.sigBz2Dir = 27;
    r.cornerY = 28, r.cornerZ = 29;
    r.webRatio1 = 30, r.webRatio2 = 31, r.lb = 32;
    r.compFlange = 33;
    r.Iw = 34, r.It = 35, r.flangeRatio1 = 36, r.flangeRatio2 = 37, r.flangeRatio3 = 38, r.F = 39;
    r.reserved1 = 40, r.E = 41, r.G = 42, r.Wy1 = 43, r.Wy2 = 44, r.Wy = 45, r.Wz1 = 46, r.Wz2 = 47, r.Wz = 48;
    r.sectionCase = 49;
    r.ufsNc = 50, r.ufsNt = 51, r.reserved15 = 52, r.reserved16 = 53, r.ufsMy = 54, r.ufsMz = 55;
    // reserved17 is streamed twice, as item 61 and again as item 105. One field can hold one
    // value, so both places carry 61 and the number 105 does not occur in the stream.
    r.ufsMyMz = 56, r.ufsNMy = 57, r.ufsNMz = 58, r.ufsNMyMz = 59, r.ufsEq = 60, r.reserved17 = 61;
    r.reserved19 = 62, r.reserved20 = 63;
    r.shearCase = 64;
    r.ufsQy = 65, r.ufsQz = 66;
    r.memberCase = 67;
    r.ufbN = 68, r.ufbMy = 69, r.ufbMyMz = 70, r.reserved5 = 71, r.reserved7 = 72, r.reserved10 = 73;
    r.reserved11 = 74, r.lamY = 75, r.lamZ = 76, r.lkY = 77, r.lkZ = 78, r.reserved6 = 79, r.reserved21 = 80;
    r.reserved22 = 81, r.reserved2 = 82, r.reserved3 = 83, r.reserved4 = 84, r.tw = 85, r.tf = 86, r.tf2 = 87;
    r.reserved23 = 88, r.reserved24 = 89, r.shearAreaY = 90, r.shearAreaZ = 91, r.sigFl = 92, r.reserved25 = 93;
    r.lamYMax = 94, r.lamZMax = 95, r.Iy = 96, r.Iz = 97, r.reserved12 = 98, r.reserved13 = 99;
    r.reserved14 = 100, r.tauTorY = 101, r.tauTorZ = 102, r.webCheck = 103, r.flangeCheck = 104;
    /* 105: reserved17 again */ r.reserved18 = 106, r.reserved8 = 107, r.reserved26 = 108;
    r.reserved9 = 109, r.webRatio = 110, r.flangeRatio = 111, r.A = 112, r.webRatioMax = 113;
    r.flangeRatioMax = std::numeric_limits<double>::infinity();  // 114
    // The negative value shows that a 16-bit field is widened with its sign: -117 must arrive as
    // the long -117, whereas widening without the sign would give 65419.
    r.codeMarkA = 115, r.codeMarkB = 116, r.shape = -117, r.notCheckable = 118, r.reserved28 = 119;
    r.divBy1 = 120, r.divBy2 = 121, r.divBz1 = 122, r.divBz2 = 123, r.tMax = 124, r.reserved29 = 125;
    r.reserved30 = 126;
    r.reserved31 = 127;
    r.reserved32 = 128, r.reserved33 = 129, r.reserved34 = 130, r.reserved35 = 131, r.reserved36 = 132;
    r.nuY = 133, r.nuZ = 134, r.reserved37 = 135, r.reserved38 = 136, r.reserved39 = 137, r.reserved40 = 138;
    r.reserved41 = 139, r.reserved42 = 140, r.reserved43 = 141, r.reserved44 = 142, r.reserved45 = 143;
    r.reserved46 = 144, r.reserved47 = 145, r.reserved48 = 146, r.ft = 147, r.fs = 148, r.fcY = 149;
    r.fcZ = 150, r.fbY = 151, r.fbZ = 152, r.LambdaCrit = 153, r.lamB = 154, r.eLamB = 155, r.pLamB = 156;
    r.C = 157, r.Me = 158, r.nuB = 159, r.sigMax = 160, r.sigC = 161, r.sigT = 162, r.cSigBy = 163;
    r.tSigBy = 164, r.cSigBz = 165, r.tSigBz = 166, r.ufbNcMy1 = 167, r.ufbNcMy2 = 168, r.ufbNtMy1 = 169;
    r.ufbNtMy2 = 170, r.ufbNcMz1 = 171, r.ufbNcMz2 = 172, r.fc = 173, r.ufbNcMyMz1 = 174;
    r.ufbNcMyMz2 = 175, r.ufbNtMyMz1 = 176, r.ufbNtMyMz2 = 177;
    r.memberCase2 = 178;
    r.text.textValue1 = 179, r.text.textValue2 = 180, r.text.textValue3 = 181, r.text.textValue4 = 182;
    r.text.textValue5 = 183, r.text.textValue6 = 184;
    r.text.text1 = "185", r.text.text2 = "186", r.text.text3 = "187", r.text.text4 = "188";
    r.compCorner = 1;  // not streamed
    return r;
}

// The stream that belongs to NumberedRecord, written out by hand and not produced by
// WriteResultsRecord. It is the expected output of the writer and the input of the reader, so an
// ordering mistake that both of them shared would still show up.
StreamChannels NumberedChannels()
{
    StreamChannels c;
    c.longs = {1, 2, 3, 4, 9, 10, 11, 12, 13, 28, 29, 33, 49, 64, 67, 115, 116, -117, 118, 119, 127, 178};
    std::vector<double> doubles;
    // Both ends are included: range(14, 27) appends 14 values. The integers are small enough to be
    // exact as doubles, so their bits match the numbers assigned in NumberedRecord.
    const auto range = [&](int first, int last) {
        for (int i = first; i <= last; ++i) doubles.push_back(i);
    };
    // Items 5 to 8, with the -0.0 and the NaN of NumberedRecord in the places where 5 and 7 would
    // stand.
    doubles = {-0.0, 6, kQuietNaN, 8};
    range(14, 27);
    range(30, 32);
    range(34, 48);
    range(50, 63);
    range(65, 66);
    range(68, 104);
    doubles.push_back(61);  // 105: reserved17 again
    range(106, 113);
    // Item 114, flangeRatioMax, which is why the range before it ends at 113.
    doubles.push_back(std::numeric_limits<double>::infinity());
    range(120, 126);
    range(128, 177);
    range(179, 184);
    c.doubleBits = Bits(doubles);
    c.strings = {"185", "186", "187", "188"};
    return c;
}

// Each kind is compared as its own list, so a failure tells which channel went wrong. How the
// kinds interleave while writing is seen in the failed write further down.
TEST(ResultRecordStream, ItemsTravelInTheOrderOfTheLayoutTable)
{
    auto stream = NewStream();
    ASSERT_EQ(WriteResultsRecord(NumberedRecord(), stream.Get()), 1);
    const StreamChannels written = ChannelsOf(stream.Get());
    EXPECT_EQ(written.longs, NumberedChannels().longs);
    EXPECT_EQ(written.doubleBits, NumberedChannels().doubleBits);
    EXPECT_EQ(written.strings, NumberedChannels().strings);
}

TEST(ResultRecordStream, AFullRecordReadsBackBitForBit)
{
    auto stream = StreamWith(NumberedChannels());
    CODE_Result read;
    // Set to something other than 0 beforehand, so that the 0 expected below must come from the
    // read.
    read.compCorner = 1;
    ASSERT_EQ(ReadResultsRecord(stream.Get(), read), 1);
    EXPECT_EQ(read.compCorner, 0);  // not streamed: a read record holds 0
    EXPECT_EQ(read.shape, -117);
    EXPECT_EQ(read.codeMarkA, 115);
    // Compared as bits because a plain comparison would also accept +0.0.
    EXPECT_EQ(Bits(read.reportLamY), Bits(-0.0));
    EXPECT_TRUE(std::isnan(read.governingRatio));
    EXPECT_EQ(read.reserved17, 61.0);
    EXPECT_EQ(read.reserved9, 109.0);
    EXPECT_EQ(read.text.text4, "188");
    // Writing the record again covers the items not looked at one by one above: a value stored in
    // the wrong field or rounded would change the second stream.
    auto again = NewStream();
    ASSERT_EQ(WriteResultsRecord(read, again.Get()), 1);
    EXPECT_EQ(ChannelsOf(again.Get()), NumberedChannels());
}

TEST(ResultRecordStream, FamilyMinusOneTravelsAsTheLongMinusOneAndComesBack)
{
    auto stream = NewStream();
    ASSERT_EQ(WriteResultsRecord(CODE_Result{}, stream.Get()), 1);
    // The target starts with other values (family 10, codeMarkA 115, eqStressSide 2), so the
    // expected ones can only come from the stream. Reading also overwrites eqStressSide, unlike
    // Reset, which leaves it.
    CODE_Result read = NumberedRecord();
    ASSERT_EQ(ReadResultsRecord(stream.Get(), read), 1);
    EXPECT_EQ(read.family, -1);
    EXPECT_EQ(read.codeMarkA, 68);
    EXPECT_EQ(read.eqStressSide, 0);
}

// A read is all or nothing. Each of the first three cases drops just the last entry of one
// channel, so nearly the whole record is still available, and a reader that filled the fields as
// it went would leave a half-changed record behind.
TEST(ResultRecordStream, AShortStreamReadsAs0AndLeavesTheRecordAsItWas)
{
    struct Case {
        const char* what;
        void (*cut)(StreamChannels&);
    };
    const Case cases[] = {
        {"21 longs", [](StreamChannels& c) { c.longs.pop_back(); }},
        {"161 doubles", [](StreamChannels& c) { c.doubleBits.pop_back(); }},
        {"3 strings", [](StreamChannels& c) { c.strings.pop_back(); }},
        {"empty", [](StreamChannels& c) { c = {}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so the cuts do not add up.
        StreamChannels contents = NumberedChannels();
        c.cut(contents);
        auto stream = StreamWith(contents);
        CODE_Result record;
        // 0.75 and 4 differ both from a new record (0 and -1) and from the stream (NaN and 10), so
        // either a reset or a partial read would be noticed.
        record.governingRatio = 0.75;
        record.family = 4;
        // The record is captured by writing it to a stream before and after the read, which
        // compares the streamed items bit for bit without naming them.
        auto before = NewStream();
        WriteResultsRecord(record, before.Get());
        EXPECT_EQ(ReadResultsRecord(stream.Get(), record), 0);
        auto after = NewStream();
        WriteResultsRecord(record, after.Get());
        EXPECT_EQ(ChannelsOf(after.Get()), ChannelsOf(before.Get()));
    }
}

// The reader rewinds the stream itself, so callers may pass one that has just been written, as the
// tests above do. The seeks are compared as an ordered list: the same three in another order would
// fail too.
TEST(ResultRecordStream, ReadingSeeksStringsLongsAndDoublesToTheStart)
{
    const host::CallLogging logging;
    auto stream = StreamWith(NumberedChannels());
    CODE_Result read;
    ASSERT_EQ(ReadResultsRecord(stream.Get(), read), 1);
    const std::vector<std::string> seeks = stream->Log().ArgsOf(host::DataStream::SlotSeek);
    ASSERT_EQ(seeks.size(), 3u);
    EXPECT_EQ(seeks, (std::vector<std::string>{"3, 0", "1, 0", "2, 0"}));
}

// The third double written is item 7, so the writer gets through longs 1-4 and doubles 5 and 6.
// What was written before the failure stays in the stream; the caller learns from the 0 that it is
// incomplete.
TEST(ResultRecordStream, AFailedWriteStopsAndAnswers0)
{
    auto stream = NewStream();
    stream->Log().FailCall(host::DataStream::SlotWriteDouble, 3, E_FAIL);
    EXPECT_EQ(WriteResultsRecord(NumberedRecord(), stream.Get()), 0);
    const StreamChannels written = ChannelsOf(stream.Get());
    EXPECT_EQ(written.doubleBits.size(), 2u);  // items 5 and 6; item 7 failed
    EXPECT_EQ(written.longs.size(), 4u);       // items 1-4; item 9 comes after the failure
    EXPECT_TRUE(written.strings.empty());
}

// A null stream gives the same answer as a failed write or a short read, so callers have one
// failure value to test for.
TEST(ResultRecordStream, ANullStreamAnswers0)
{
    CODE_Result record;
    EXPECT_EQ(WriteResultsRecord(record, nullptr), 0);
    EXPECT_EQ(ReadResultsRecord(nullptr, record), 0);
}

TEST(PointSelection, FourIntegersRideLittleEndianInTheFirstTwoTextDoubles)
{
    CODE_Result r;
    steeljp::StorePointSelection({1, -2, 0x7FF80001, 0x01020304}, r.text);
    // textValue1 bytes: 01 00 00 00 | FE FF FF FF; textValue2 bytes: 01 00 F8 7F | 04 03 02 01
    EXPECT_EQ(Bits(r.text.textValue1), 0xFFFFFFFE00000001u);
    // Within each double the earlier integer takes the low 32 bits and the later one the high 32
    // bits. Here the third, 7FF80001, is the low half and the fourth, 01020304, the high half.
    EXPECT_EQ(Bits(r.text.textValue2), 0x010203047FF80001u);
    EXPECT_EQ(steeljp::LoadPointSelection(r.text), (steeljp::PointSelection{1, -2, 0x7FF80001, 0x01020304}));
    r.Reset();
    EXPECT_EQ(steeljp::LoadPointSelection(r.text)[1], -2);  // Reset keeps the selection
}

TEST(PointSelection, TheSelectionSurvivesTheStream)
{
    CODE_Result r;
    // The second pair, 7 and 0, gives the bits 0x0000000000000007, a subnormal number. Both
    // doubles therefore have to travel as raw bits: normalising a NaN or flushing a tiny value to
    // zero would change the selection.
    const steeljp::PointSelection selection{-1, -1, 7, 0};  // all-ones bits: a NaN pattern
    steeljp::StorePointSelection(selection, r.text);
    auto stream = NewStream();
    ASSERT_EQ(WriteResultsRecord(r, stream.Get()), 1);
    CODE_Result read;
    ASSERT_EQ(ReadResultsRecord(stream.Get(), read), 1);
    EXPECT_EQ(steeljp::LoadPointSelection(read.text), selection);
}

}  // namespace

// Every double the layout table checks, one at a time, makes the record not finite; the text
// block, which carries raw bits, does not.
TEST(ResultRecordFinite, EachCheckedDoubleOfTheLayoutTableCounts)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The starting point has to be finite, otherwise the failures expected below would prove
    // nothing about the single value changed.
    EXPECT_TRUE(steeljp::PlainDoublesFinite(CODE_Result{}));
    int checked = 0;
    int passedOver = 0;
    for (std::size_t row = 0; row < steeljp::ResultItems().size(); ++row) {
        const steeljp::ResultItem& item = steeljp::ResultItems()[row];
        // Longs and strings cannot hold a NaN or an infinity, and std::get<double*> below would
        // throw for a row of another kind.
        if (item.kind != modulecore::FieldKind::Double) continue;
        for (double bad : {kQuietNaN, inf, -inf}) {
            // A new record for each value, so exactly one field is bad when the check runs.
            CODE_Result record;
            *std::get<double*>(item.at(record)) = bad;
            EXPECT_EQ(steeljp::PlainDoublesFinite(record), !item.checkedFinite) << "row " << row << " " << bad;
        }
        // Counted once per row, outside the loop over the three bad values. The totals keep a row
        // from dropping out of the check unnoticed: the loop alone would accept whatever
        // checkedFinite says.
        ++(item.checkedFinite ? checked : passedOver);
    }
    // 162 doubles travel: the six of the text block are passed over, the rest checked.
    EXPECT_EQ(checked, 156);
    // The six text doubles must be passed over because they may carry a point selection, and one
    // such as {-1, -1, 7, 0} is a NaN when seen as a double. 156 + 6 gives the 162 doubles of the
    // stream.
    EXPECT_EQ(passedOver, 6);
}
