// Fuzz target of the member definition stream: the input is a member length (a byte choosing
// none, 0 or 6.5 m) and then a host data stream (stream_input.h).
//
// Besides the sanitizers' faults it finds a kept read that failed but changed its target, and a
// record read once that does not write and read back to the same stream contents.
#include <cstddef>
#include <cstdint>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "modules/steeljp/definition/memb_def_stream.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;

constexpr double kLengthsAsStored = -1.0;

fuzzing::StreamContents Written(const steeljp::MembDefRecord& record)
{
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(steeljp::WriteMembDefRecord(record, stream.Get()) == 1);
    return fuzzing::ContentsOf(stream.Get());
}

// A record read once writes, reads and writes again to the same contents.
void CheckRoundTrip(const steeljp::MembDefRecord& record)
{
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(steeljp::WriteMembDefRecord(record, stream.Get()) == 1);
    const fuzzing::StreamContents first = fuzzing::ContentsOf(stream.Get());
    steeljp::MembDefRecord reread;
    Require(steeljp::ReadMembDefRecord(stream.Get(), reread, kLengthsAsStored) == 1);
    Require(Written(reread) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    static constexpr double kMemberLengths[] = {kLengthsAsStored, 0.0, 6.5};
    const double memberLength = bytes.Pick(kMemberLengths);
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(fuzzing::DecodeStreamInput(bytes));

    steeljp::MembDefRecord record;
    record.name = "kept";
    const steeljp::MembDefRecord before = record;
    if (steeljp::TryReadMembDefRecord(stream.Get(), record, memberLength) == 1)
        CheckRoundTrip(record);
    else
        Require(record == before);
    return 0;
}
