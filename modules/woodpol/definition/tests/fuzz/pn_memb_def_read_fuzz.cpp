// Fuzz target of woodpol's member definition stream: the input is a member length (a byte
// choosing none, 0 or 6.5 m) and then a host data stream (stream_input.h).
//
// Besides the sanitizers' faults it finds a read through the handle that failed but changed the
// record, and a record read once that does not write and read back to the same stream contents.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "modules/woodpol/definition/pn_memb_def_stream.h"
#include "modules/woodpol/definition/woodpol_record.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;

constexpr double kPnLengthsAsStored = -1.0;

fuzzing::StreamContents PnWritten(const woodpol::MembDefRecord& record)
{
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(woodpol::WriteMemberDefinition(record, stream.Get()) == 1);
    return fuzzing::ContentsOf(stream.Get());
}

// A record read once writes, reads and writes again to the same contents.
void CheckPnRoundTrip(const woodpol::MembDefRecord& record)
{
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(woodpol::WriteMemberDefinition(record, stream.Get()) == 1);
    const fuzzing::StreamContents first = fuzzing::ContentsOf(stream.Get());
    woodpol::MembDefRecord reread;
    Require(woodpol::ReadMemberDefinition(stream.Get(), reread, kPnLengthsAsStored) == 1);
    Require(PnWritten(reread) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    static constexpr double kMemberLengths[] = {kPnLengthsAsStored, 0.0, 6.5};
    const double memberLength = bytes.Pick(kMemberLengths);
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(fuzzing::DecodeStreamInput(bytes));

    const std::unique_ptr<codefw::DefinitionRecord> held = woodpol::CreateDefinitionRecord();
    woodpol::MembDefRecord& record = codefw::RecordAs<woodpol::MembDefRecord>(*held);
    record.Name = "kept";
    const woodpol::MembDefRecord before = record;
    if (held->Read(stream.Get(), memberLength, {}) == 1)
        CheckPnRoundTrip(record);
    else
        Require(record == before);
    return 0;
}
