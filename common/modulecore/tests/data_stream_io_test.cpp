/*
 * Tests a writer and a reader that chain field calls over a host DataStream and keep one ok state
 * for the whole chain, so callers check once at the end. Longs and strings are counted in channels
 * of their own. After a failed call the rest of the chain has no effect, and the tests show this
 * by channel counts and by targets that keep their values.
 */
#include "common/modulecore/data_stream_io.h"

#include <gtest/gtest.h>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"

namespace {

using host::DataStream;
using modulecore::StreamReader;
using modulecore::StreamWriter;

TEST(DataStreamIo, RecordRoundTripsFieldByField)
{
    auto stream = host::CreateHostObject<DataStream>();
    ASSERT_TRUE(stream);
    // Without the reset, this 999 would be the first long read back instead of 42.
    stream->WriteLong(999);  // the writer resets first
    StreamWriter writer(stream.Get());
    writer.Long(42).Double(2.5).String("Säule A").Short(-2).Double(-1e-9);
    ASSERT_TRUE(writer.ok());

    LONG l = 0;
    double d1 = 0, d2 = 0;
    std::string s;
    SHORT sh = 0;
    StreamReader reader(stream.Get());
    reader.Long(l).Double(d1).String(s).Short(sh).Double(d2);
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(l, 42);
    EXPECT_EQ(d1, 2.5);
    EXPECT_EQ(s, "Säule A");
    EXPECT_EQ(sh, -2);
    EXPECT_EQ(d2, -1e-9);
    EXPECT_FALSE(reader.MoreData());
}

TEST(DataStreamIo, WriterStopsAtTheFirstFailure)
{
    auto stream = host::CreateHostObject<DataStream>();
    // The chain writes one long before the failing double. The later long and string are skipped,
    // which leaves counts of 1 and 0.
    stream->Log().FailCall(DataStream::SlotWriteDouble, 1, E_FAIL);
    StreamWriter writer(stream.Get());
    writer.Long(1).Double(2.0).Long(3).String("x");
    EXPECT_FALSE(writer.ok());
    // Starting at -1 tells a count of 0 from a call that wrote nothing.
    LONG longs = -1, strings = -1;
    stream->GetCount(STREAM_CHANNEL_LONGS, &longs);
    stream->GetCount(STREAM_CHANNEL_STRINGS, &strings);
    EXPECT_EQ(longs, 1);
    EXPECT_EQ(strings, 0);
}

TEST(DataStreamIo, ReaderFailsPastTheEndAndKeepsTheTargets)
{
    auto stream = host::CreateHostObject<DataStream>();
    StreamWriter(stream.Get()).Long(5);
    LONG a = 0, b = 77;
    double d = 3.25;
    StreamReader reader(stream.Get());
    // Only one long is stored, so the second read fails and b keeps 77; d keeps 3.25 after it.
    reader.Long(a).Long(b).Double(d);
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 77);
    EXPECT_EQ(d, 3.25);
}

TEST(DataStreamIo, MoreDataNeedsBothNumberChannels)
{
    auto stream = host::CreateHostObject<DataStream>();
    StreamWriter(stream.Get()).Long(1).Long(2).Double(1.0);
    StreamReader reader(stream.Get());
    // Two longs and one double are waiting. Once the double is read, both longs remain, yet
    // MoreData turns false because one number channel is empty.
    EXPECT_TRUE(reader.MoreData());
    double d = 0;
    reader.Double(d);
    EXPECT_FALSE(reader.MoreData());
}

TEST(DataStreamIo, NullStreamIsNotOk)
{
    EXPECT_FALSE(StreamWriter(nullptr).ok());
    LONG v = 3;
    // A null stream is accepted at construction and makes each read do nothing, so v stays 3.
    StreamReader reader(nullptr);
    reader.Long(v);
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(v, 3);
}

}  // namespace
