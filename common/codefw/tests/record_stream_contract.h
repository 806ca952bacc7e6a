// What every module's definition stream promises its callers, checked over the module's own
// writer and reader: a reader seeks each channel to its start before reading, and a failed stream
// call (or no stream) gives 0.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"

namespace membdeftest {

// A stream call made to fail: the nth call of a slot.
struct FailedCall {
    int slot;
    int nth;
};

// Reads what was written from a stream whose channels were left part-read; the reader's first
// three calls after the two made here seek channels 3, 1 and 2 to 0.
template <class Read>
void ExpectReaderSeeksEveryChannelToItsStart(const hostexchange::Channels& written, Read read)
{
    const host::CallLogging logging;
    auto stream = hostexchange::StreamWith(written);
    LONG skipped = 0;
    stream->ReadLong(&skipped);
    stream->Seek(STREAM_CHANNEL_DOUBLES, 3);
    ASSERT_EQ(read(stream.Get()), 1);
    const std::vector<host::Call> calls = stream->Log().Calls();
    const std::vector<host::Call> first(calls.begin() + 2, calls.begin() + 5);
    const std::vector<host::Call> seeks = {
        {host::DataStream::SlotSeek, "3, 0"}, {host::DataStream::SlotSeek, "1, 0"}, {host::DataStream::SlotSeek, "2, 0"}};
    EXPECT_EQ(first, seeks);
}

// Each write case fails the writer on an empty stream, each read case the reader on stored, and
// both give 0 without a stream.
template <class Write, class Read>
void ExpectFailedStreamCallsGiveZero(Write write, Read read, std::span<const FailedCall> writeCases,
                                     std::span<const FailedCall> readCases, const hostexchange::Channels& stored)
{
    for (const FailedCall& c : writeCases) {
        auto stream = host::CreateHostObject<host::DataStream>();
        stream->Log().FailCall(c.slot, c.nth, E_FAIL);
        EXPECT_EQ(write(stream.Get()), 0) << c.slot << " " << c.nth;
    }
    for (const FailedCall& c : readCases) {
        auto stream = hostexchange::StreamWith(stored);
        stream->Log().FailCall(c.slot, c.nth, E_FAIL);
        EXPECT_EQ(read(stream.Get()), 0) << c.slot << " " << c.nth;
    }
    EXPECT_EQ(write(nullptr), 0);
    EXPECT_EQ(read(nullptr), 0);
}

}  // namespace membdeftest
