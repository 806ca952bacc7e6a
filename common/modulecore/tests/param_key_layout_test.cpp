// Keys whose value is not one long or one double: a bit of a word, a double then a long, a count
// then that many doubles then a long, an element of a list, and a key that moves no value.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/modulecore/param_key_access.h"
#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"

namespace {

using host::DataStream;
using hostexchange::Channels;
using hostexchange::ContentsOf;
using hostexchange::StreamWith;
using modulecore::kParamPutDone;
using modulecore::kParamPutFailed;

// The defaults leave room for errors to show: deflBits has neighbours of 0x4 set, and each curve
// list is just long enough for the element bound below, index 1 of two and index 5 of six.
struct Timber {
    SHORT fireBits = 0x0;
    SHORT deflBits = 0x3;  // 0x4 is the bit of the instantaneous check
    SHORT braceBits = 0x0;
    double instLimit = 300.0;
    std::vector<double> braces;
    std::vector<LONG> curveInts{0, 0};
    std::vector<double> curveValues{0.0, 0.0, 0.0, 0.0, 0.0, 1.0};

    bool operator==(const Timber&) const = default;
};

using T = Timber;

// Ids of the table: 147 "ComposeY", 208 "DeflInstY", 193 "IntBracesY", 177 "CurveType",
// 175 "SystemCoeff", 165 "BetaNoY".
constexpr std::array kTimberBindings = {
    modulecore::BitParam<T, &T::fireBits, 0x8>(147),
    modulecore::DoubleThenBitParam<T, &T::instLimit, &T::deflBits, 0x4>(208),
    modulecore::CountedDoublesThenBitParam<T, &T::braces, &T::braceBits, 0x1>(193),
    modulecore::ElementParam<T, &T::curveInts, 1>(177),
    modulecore::ElementParam<T, &T::curveValues, 5>(175),
    modulecore::NoValueParam<T>(165),
};
constexpr modulecore::ParamKeyAccess<T> kTimberAccess{kTimberBindings};

// The stream from StreamWith is a temporary that lives until the end of the full expression, so
// the raw pointer stays valid during SetByKey. The braces of a Channels value hold longs, doubles
// and strings, in that order.
int Put(const char* name, const Channels& value, Timber& record)
{
    return kTimberAccess.SetByKey(name, StreamWith(value).Get(), record);
}

// Uses a new stream, so the contents returned are just what the get wrote. The check is not fatal:
// after an expected failure, callers still receive the contents and can see that nothing was
// written.
Channels Got(const char* name, const Timber& record, int expected = 1)
{
    auto stream = host::CreateHostObject<DataStream>();
    EXPECT_EQ(kTimberAccess.GetByKey(name, stream.Get(), record), expected) << name;
    return ContentsOf(stream.Get());
}

TEST(ParamKeyLayout, ABitOfAWordIsSetByAnyValueButZero)
{
    Timber record;
    record.fireBits = 0x11;
    // 0x11 with 0x8 added is 0x19. The record is not reset between passes, so -7 and 2 arrive with
    // the bit already set and must not clear it. The get gives 1 for a set bit, whatever value set
    // it.
    for (LONG value : {1, -7, 2}) {
        ASSERT_EQ(Put("ComposeY", {{value}, {}, {}}, record), kParamPutDone) << value;
        EXPECT_EQ(record.fireBits, 0x19) << value;
        EXPECT_EQ(Got("ComposeY", record).longs, std::vector<LONG>{1});
    }
    // Zero clears 0x8 alone: 0x19 goes back to 0x11, and its other bits survive.
    ASSERT_EQ(Put("ComposeY", {{0}, {}, {}}, record), kParamPutDone);
    EXPECT_EQ(record.fireBits, 0x11);
    EXPECT_EQ(Got("ComposeY", record).longs, std::vector<LONG>{0});
}

TEST(ParamKeyLayout, ADoubleThenALongWhoseOneSetsTheBit)
{
    Timber record;
    ASSERT_EQ(Put("DeflInstY", {{1}, {250.0}, {}}, record), kParamPutDone);
    EXPECT_EQ(record.instLimit, 250.0);
    EXPECT_EQ(record.deflBits, 0x7);
    const Channels got = Got("DeflInstY", record);
    EXPECT_EQ(got.doubles, std::vector<double>{250.0});
    EXPECT_EQ(got.longs, std::vector<LONG>{1});
    // The bit is set from the put before, so 2 must actively clear it: 0x7 without 0x4 is 0x3. The
    // double is stored either way.
    ASSERT_EQ(Put("DeflInstY", {{2}, {200.0}, {}}, record), kParamPutDone);  // only 1 sets it
    EXPECT_EQ(record.deflBits, 0x3);
    EXPECT_EQ(Got("DeflInstY", record).longs, std::vector<LONG>{0});
}

TEST(ParamKeyLayout, ACountThenItsDoublesThenALong)
{
    Timber record;
    // Of the two longs, 3 is the count and 1 sets the bit. The doubles travel in their own
    // channel, so a long behind the list stands directly after the count.
    ASSERT_EQ(Put("IntBracesY", {{3, 1}, {0.25, 0.5, 0.75}, {}}, record), kParamPutDone);
    EXPECT_EQ(record.braces, (std::vector<double>{0.25, 0.5, 0.75}));
    EXPECT_EQ(record.braceBits, 0x1);
    const Channels got = Got("IntBracesY", record);
    EXPECT_EQ(got.longs, (std::vector<LONG>{3, 1}));
    EXPECT_EQ(got.doubles, (std::vector<double>{0.25, 0.5, 0.75}));

    // No positions: nothing follows the count, and the bit stays.
    for (LONG count : {0, -2}) {
        // The second long is 0 and would clear the bit if it were read. The bit staying at 0x1
        // shows that the put stops after a count of zero or less.
        ASSERT_EQ(Put("IntBracesY", {{count, 0}, {}, {}}, record), kParamPutDone) << count;
        EXPECT_TRUE(record.braces.empty());
        EXPECT_EQ(record.braceBits, 0x1);
    }
    EXPECT_EQ(Got("IntBracesY", record).longs, std::vector<LONG>{0});
}

// A count without its doubles, a missing long, or a double that is no number: nothing changes.
TEST(ParamKeyLayout, APartOfTheValueMissingChangesNothing)
{
    const double nan = std::nan("");
    // In turn: a count far beyond the two doubles present, a missing last long, a NaN in second
    // place, and a count with no doubles at all. In the second case the whole list can be read,
    // and it must still not be stored without its long.
    const Channels broken[] = {
        {{std::numeric_limits<LONG>::max()}, {1.0, 2.0}, {}},
        {{2}, {1.0, 2.0}, {}},
        {{2, 1}, {1.0, nan}, {}},
        {{1}, {}, {}},
    };
    for (const Channels& value : broken) {
        Timber record;
        // The old list is not empty, so clearing it too early or storing part of the new one would
        // show in the comparison.
        record.braces = {9.0};
        const Timber before = record;
        EXPECT_EQ(Put("IntBracesY", value, record), kParamPutFailed);
        EXPECT_EQ(record, before);
    }
    Timber record;
    // The 250.0 can be read, but the limit must stay at 300.0 because the long after it is
    // missing. A value of several parts is stored whole or not at all.
    EXPECT_EQ(Put("DeflInstY", {{}, {250.0}, {}}, record), kParamPutFailed);
    EXPECT_EQ(Put("DeflInstY", {{1}, {std::numeric_limits<double>::infinity()}, {}}, record), kParamPutFailed);
    EXPECT_EQ(record, Timber{});
}

TEST(ParamKeyLayout, AnElementOfAListNeedsTheListLongEnough)
{
    Timber record;
    ASSERT_EQ(Put("CurveType", {{2}, {}, {}}, record), kParamPutDone);
    EXPECT_EQ(record.curveInts, (std::vector<LONG>{0, 2}));
    ASSERT_EQ(Put("SystemCoeff", {{}, {0.8}, {}}, record), kParamPutDone);
    EXPECT_EQ(record.curveValues[5], 0.8);
    EXPECT_EQ(Got("SystemCoeff", record).doubles, std::vector<double>{0.8});

    // One entry leaves no index 1, and five entries end at index 4. The put must fail here instead
    // of lengthening the list to fit.
    record.curveInts = {4};
    record.curveValues.resize(5);
    const Timber before = record;
    EXPECT_EQ(Put("CurveType", {{2}, {}, {}}, record), kParamPutFailed);
    EXPECT_EQ(Put("SystemCoeff", {{}, {0.8}, {}}, record), kParamPutFailed);
    EXPECT_EQ(record, before);
    EXPECT_TRUE(Got("CurveType", record, 0).longs.empty());
    EXPECT_TRUE(Got("SystemCoeff", record, 0).doubles.empty());
}

TEST(ParamKeyLayout, AKeyWithoutAValueIsListedAndMovesNothing)
{
    const host::CallLogging logging;
    auto names = host::CreateHostObject<DataStream>();
    // Names follow the ids in the table (147, 165, 175, 177, 193, 208), not the order of the
    // bindings. The key without a value, 165, is listed like the others.
    ASSERT_EQ(kTimberAccess.ListKeys(names.Get()), 1);
    EXPECT_EQ(ContentsOf(names.Get()).strings,
              (std::vector<std::string>{"ComposeY", "BetaNoY", "SystemCoeff", "CurveType", "IntBracesY", "DeflInstY"}));

    Timber record;
    // A value on each channel gives a wrong read something to find; the record and the read counts
    // below show that neither was taken.
    auto stream = StreamWith({{5}, {5.0}, {}});
    EXPECT_EQ(kTimberAccess.SetByKey("BetaNoY", stream.Get(), record), kParamPutDone);
    EXPECT_EQ(record, Timber{});
    EXPECT_EQ(stream->Log().CountOf(DataStream::SlotReadLong) + stream->Log().CountOf(DataStream::SlotReadDouble), 0);
    const Channels got = Got("BetaNoY", record);
    EXPECT_TRUE(got.longs.empty() && got.doubles.empty());
}

TEST(ParamKeyLayout, AFailedWriteOfAnyPartFails)
{
    Timber record;
    record.braces = {0.5, 0.6};
    // The first long written is the count and the second is the one for the bit, so a failure on
    // either side of the doubles is covered. The later fault hits the second of the two doubles.
    for (int nth : {1, 2}) {
        auto stream = host::CreateHostObject<DataStream>();
        stream->Log().FailCall(DataStream::SlotWriteLong, nth, E_FAIL);
        EXPECT_EQ(kTimberAccess.GetByKey("IntBracesY", stream.Get(), record), 0) << nth;
    }
    auto stream = host::CreateHostObject<DataStream>();
    stream->Log().FailCall(DataStream::SlotWriteDouble, 2, E_FAIL);
    EXPECT_EQ(kTimberAccess.GetByKey("IntBracesY", stream.Get(), record), 0);
}

TEST(ParamKeyLayout, FlagBitsKeepTheOtherBitsOfAnyWidth)
{
    // 0x8001 has the sign bit of a 16-bit SHORT set, hence the casts. Setting 0x4 gives 0x8005 and
    // clearing 0x1 gives 0x8004; the top bit must survive both steps.
    SHORT word = static_cast<SHORT>(0x8001);
    modulecore::SetFlagBits(word, 0x4, true);
    EXPECT_EQ(word, static_cast<SHORT>(0x8005));
    modulecore::SetFlagBits(word, 0x1, false);
    EXPECT_EQ(word, static_cast<SHORT>(0x8004));
    // -1 has all 32 bits set, so clearing 0x100 must leave 0xFFFFFEFF. A mask cut to 16 bits
    // without sign extension would lose the upper half.
    LONG wide = -1;
    modulecore::SetFlagBits(wide, 0x100, false);
    EXPECT_EQ(wide, static_cast<LONG>(0xFFFFFEFF));
}

}  // namespace
