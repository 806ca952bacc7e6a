// Fuzz target of steelno's member definition stream: the input is a member length (a byte
// choosing none, 0 or 6.5 m) and then a host data stream (stream_input.h).
//
// Besides the sanitizers' faults it finds a read through the handle that failed but changed the
// record, and a record read once that does not write and read back to the same stream contents.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "modules/steelno/definition/memb_def_stream.h"
#include "modules/steelno/definition/steelno_record.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;

constexpr double kNsLengthsAsStored = -1.0;

fuzzing::StreamContents NsWritten(const steelno::MembDefRecord& record)
{
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(steelno::WriteMemberDefinition(record, stream.Get()) == 1);
    return fuzzing::ContentsOf(stream.Get());
}

// A record read once writes, reads and writes again to the same contents.
void CheckNsRoundTrip(const steelno::MembDefRecord& record)
{
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(steelno::WriteMemberDefinition(record, stream.Get()) == 1);
    const fuzzing::StreamContents first = fuzzing::ContentsOf(stream.Get());
    steelno::MembDefRecord reread;
    Require(steelno::ReadMemberDefinition(stream.Get(), reread, kNsLengthsAsStored) == 1);
    Require(NsWritten(reread) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    static constexpr double kMemberLengths[] = {kNsLengthsAsStored, 0.0, 6.5};
    const double memberLength = bytes.Pick(kMemberLengths);
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(fuzzing::DecodeStreamInput(bytes));

    const std::unique_ptr<codefw::DefinitionRecord> held = steelno::CreateDefinitionRecord();
    steelno::MembDefRecord& record = codefw::RecordAs<steelno::MembDefRecord>(*held);
    record.Name = "kept";
    const steelno::MembDefRecord before = record;
    if (held->Read(stream.Get(), memberLength, {}) == 1)
        CheckNsRoundTrip(record);
    else
        Require(record == before);
    return 0;
}
