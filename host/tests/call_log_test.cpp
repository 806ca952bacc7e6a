/*
 * Checks the call log and its fault injection, partly through host objects that carry a log and
 * partly on a CallLog alone. A call passes through the log, which counts it for its slot, records
 * its arguments and then either answers the injected code or runs the real work. The tests pin
 * down that order: an injected failure is logged and counted like any other call, yet the work
 * behind it does not run. The last test repeats this with several threads sharing one log.
 */
#include "host/objects/call_log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/unit_service.h"
#include "host/tests/host_test_support.h"

using host::CallLog;
using host::DataStream;

namespace {

// Differs from the E_FAIL and E_POINTER that these objects answer by themselves, so a test can
// tell an injected failure from a real one.
constexpr HRESULT kInjected = E_ACCESSDENIED;

TEST(HostCallLog, FailsOnlyTheNthCallOfTheSlotAndStillLogsIt)
{
    auto stream = host::CreateHostObject<DataStream>();
    // Call numbers start at 1 and are kept per slot, so the WriteDouble below does not bring this
    // fault any closer.
    stream->Log().FailCall(DataStream::SlotWriteLong, 2, kInjected);

    EXPECT_EQ(stream->WriteDouble(9.0), S_OK);  // another slot does not count
    EXPECT_EQ(stream->WriteLong(1), S_OK);
    EXPECT_EQ(stream->WriteLong(2), kInjected);
    EXPECT_EQ(stream->WriteLong(3), S_OK);

    // The failed call did nothing: the channel holds the first and third values.
    LONG count = 0;
    stream->GetCount(STREAM_CHANNEL_LONGS, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(stream->Log().ArgsOf(DataStream::SlotWriteLong), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(HostCallLog, NthZeroFailsEveryCall)
{
    auto stream = host::CreateHostObject<DataStream>();
    stream->Log().FailCall(DataStream::SlotReset, 0, E_FAIL);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stream->Reset(), E_FAIL);
    // Failed calls count too: three attempts give 3 although no Reset took effect.
    EXPECT_EQ(stream->Log().CountOf(DataStream::SlotReset), 3);

    // Needed to end the fault: with number 0 it does not wear off after a hit, as a numbered one
    // does.
    stream->Log().ClearFaults();
    EXPECT_EQ(stream->Reset(), S_OK);
}

TEST(HostCallLog, ClearRestartsTheCallNumbering)
{
    auto stream = host::CreateHostObject<DataStream>();
    stream->Log().FailCall(DataStream::SlotWriteLong, 1, kInjected);
    EXPECT_EQ(stream->WriteLong(1), kInjected);
    EXPECT_EQ(stream->WriteLong(2), S_OK);

    // Empties the log and starts the numbering again but keeps the fault, so the write of 3 is
    // call 1 once more and fails. ClearFaults is the call that removes faults.
    stream->Log().Clear();
    EXPECT_TRUE(stream->Log().Calls().empty());
    EXPECT_EQ(stream->WriteLong(3), kInjected);  // the first call again
}

TEST(HostCallLog, InjectedFailureOfAReadNullsTheOutStringAndKeepsThePosition)
{
    auto stream = host::CreateHostObject<DataStream>();
    platform::BStr text("kept");
    stream->WriteString(text.Get());
    stream->Log().FailCall(DataStream::SlotReadString, 1, kInjected);

    BSTR read = platform::AllocBstr("stale");
    // A second pointer to the same string: the failed read sets the variable to null without
    // freeing what it held, so the test would otherwise lose the string and could not free it.
    BSTR stale = read;
    EXPECT_EQ(stream->ReadString(&read), kInjected);
    EXPECT_EQ(read, nullptr);
    SysFreeString(stale);

    // The next read still finds "kept", so the failed one did not consume it.
    ASSERT_EQ(stream->ReadString(&read), S_OK);
    EXPECT_EQ(hosttest::TakeText(read), "kept");
}

TEST(HostCallLog, InjectedFailureComesBeforeArgumentChecks)
{
    auto units = host::CreateHostObject<host::UnitService>();
    units->Log().FailCall(host::UnitService::SlotGetFactor, 1, kInjected);
    // The same null pointer is passed twice: the injected code wins on call 1, and on call 2 the
    // argument check gets its turn. Both are logged as "1", without the out-pointer.
    EXPECT_EQ(units->GetFactor(1, nullptr), kInjected);
    EXPECT_EQ(units->GetFactor(1, nullptr), E_POINTER);
    EXPECT_EQ(units->Log().ArgsOf(host::UnitService::SlotGetFactor), (std::vector<std::string>{"1", "1"}));
}

TEST(HostCallLog, ServeTurnsExceptionsIntoFailures)
{
    CallLog log;
    log.StartLogging();
    // bad_alloc is itself a std::exception, so it has to be caught ahead of the general case to
    // get a code of its own.
    EXPECT_EQ(log.Serve(7, []() -> HRESULT { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    EXPECT_EQ(log.Serve(8, []() -> HRESULT { throw std::runtime_error("broken"); }), E_FAIL);
    // Arguments after the callable are just for the log, where they are joined to "4, 2.5"; a
    // success code other than S_OK passes through unchanged.
    EXPECT_EQ(log.Serve(9, [] { return S_FALSE; }, LONG{4}, 2.5), S_FALSE);
    const std::vector<host::Call> expected = {{7, ""}, {8, ""}, {9, "4, 2.5"}};
    EXPECT_EQ(log.Calls(), expected);
}

// One object called from several threads: every call is logged and counted once, and the one
// call numbered for a fault fails, whichever thread makes it.
TEST(HostCallLog, CallsFromSeveralThreadsAreEachLoggedAndCountedOnce)
{
    constexpr int kThreads = 8;
    constexpr int kCallsEach = 500;
    constexpr int kSlots = 2;  // threads 0, 2, 4, 6 call slot 0; the others slot 1
    CallLog log;
    log.StartLogging();
    // Slot 1 gets 4 threads x 500 calls = 2000, so call 1000 falls in the middle of the run, when
    // the threads are likely to compete.
    log.FailCall(1, 1000, kInjected);
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    // The thread number is captured by value because the loop changes t while threads already
    // started still read it.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCallsEach; ++i)
                if (log.Serve(t % kSlots, [] { return S_OK; }, LONG{t}) == kInjected) ++failed;
        });
    // All threads must be finished before the log is read and before the locals they refer to go
    // away.
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(failed.load(), 1);
    EXPECT_EQ(log.Calls().size(), std::size_t{kThreads * kCallsEach});
    EXPECT_EQ(log.CountOf(0), kThreads / kSlots * kCallsEach);
    // 8 / 2 x 500 = 2000, the one injected failure included.
    EXPECT_EQ(log.CountOf(1), kThreads / kSlots * kCallsEach);
}

}  // namespace
