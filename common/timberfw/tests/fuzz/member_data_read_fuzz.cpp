// Fuzz target of a member definition's stream form: the input is a host data stream
// (stream_input.h).
//
// Besides the sanitizers' faults it finds a read that failed but changed its target, and a
// definition read once that does not write and read back to the same stream contents.
#include <cstddef>
#include <cstdint>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "common/timberfw/host_member_default.h"
#include "common/timberfw/member_data_stream.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;

// Reads start from a host that gives no definition: the reader alone is fuzzed.
void NoHostDefinition(SHORT, MEMB_Definition&) {}
const timberfw::ScopedHostDefaultSource noHost(&NoHostDefinition);

fuzzing::StreamContents Written(const MEMB_Definition& record)
{
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(timberfw::MemberDataToHost(record, stream.Get()) == 1);
    return fuzzing::ContentsOf(stream.Get());
}

// A definition read once writes, reads and writes again to the same contents.
void CheckRoundTrip(const MEMB_Definition& record)
{
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(timberfw::MemberDataToHost(record, stream.Get()) == 1);
    const fuzzing::StreamContents first = fuzzing::ContentsOf(stream.Get());
    MEMB_Definition reread;
    Require(timberfw::MemberDataFromHost(stream.Get(), reread) == 1);
    Require(Written(reread) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(fuzzing::DecodeStreamInput(bytes));

    MEMB_Definition record;
    record.Name = "kept";
    record.CodeData.PointLists[1] = {{0.5, 2.0}};
    const MEMB_Definition before = record;
    if (timberfw::MemberDataFromHost(stream.Get(), record) == 1)
        CheckRoundTrip(record);
    else
        Require(record == before);
    return 0;
}
