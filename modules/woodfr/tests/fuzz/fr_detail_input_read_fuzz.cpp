// Fuzz target of the detailed checks' input in a host data stream: the input is the stream
// (stream_input.h).
//
// Besides the sanitizers' faults it finds a read that failed but changed its target, and an input
// read once that does not write and read back to the same stream contents.
#include <cstddef>
#include <cstdint>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "modules/woodfr/detail/fr_detail_input_stream.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;

fuzzing::StreamContents WrittenDetailInput(const timberfw::EC5_DetailInput& input)
{
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(woodfr::WriteFrDetailInput(stream.Get(), input) == 1);
    return fuzzing::ContentsOf(stream.Get());
}

// An input read once writes, reads and writes again to the same contents (doubles by their bits).
void CheckDetailRoundTrip(const timberfw::EC5_DetailInput& input)
{
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(woodfr::WriteFrDetailInput(stream.Get(), input) == 1);
    const fuzzing::StreamContents first = fuzzing::ContentsOf(stream.Get());
    timberfw::EC5_DetailInput reread;
    Require(woodfr::ReadFrDetailInput(stream.Get(), reread) == 1);
    Require(WrittenDetailInput(reread) == first);
}

// A record with a value in every part, so that a failed read that touched it shows.
timberfw::EC5_DetailInput KeptDetailInput()
{
    timberfw::EC5_DetailInput input;
    input.Openings.Positions = {1.5, 3.0};
    input.Openings.Sizes = {0.1, 0.12};
    input.Openings.MemberLength = 6.0;
    input.Openings.Enabled = 1;
    input.Notch.X = 0.05;
    input.Notch.He = 0.2;
    input.TransComp.L = 0.15;
    input.TransComp.F = 40000.0;
    input.TransComp.Enabled = true;
    return input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(fuzzing::DecodeStreamInput(bytes));

    timberfw::EC5_DetailInput input = KeptDetailInput();
    const timberfw::EC5_DetailInput before = input;
    if (woodfr::ReadFrDetailInput(stream.Get(), input) == 1)
        CheckDetailRoundTrip(input);
    else
        Require(input == before);
    return 0;
}
