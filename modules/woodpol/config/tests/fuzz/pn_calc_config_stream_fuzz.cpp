// Fuzz target of woodpol's configuration stream: the input is the stream (stream_input.h).
//
// Besides the sanitizers' faults it finds a failed read that changed the record, and a read that
// does not hold every value of the three channels in order or does not write back to the same
// stream contents.
#include <cstddef>
#include <cstdint>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "modules/woodpol/config/pn_calc_config_stream.h"
#include "platform/com/comobject.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;
using woodpol::CalcConfigRecord;

// A record unlike any read in each list and in a field the stream does not hold.
CalcConfigRecord Kept()
{
    CalcConfigRecord record;
    record.StreamLongs = {-7};
    record.StreamDoubles = {0.5, 0.25};
    record.StreamTexts = {"kept"};
    record.Item2 = 9;
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    const fuzzing::StreamInput input = fuzzing::DecodeStreamInput(bytes);
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(input);

    CalcConfigRecord record = Kept();
    if (woodpol::ReadConfigStream(stream.Get(), record) != 1) {
        Require(record == Kept());
        return 0;
    }
    Require(record.Item2 == 9);
    const fuzzing::StreamContents expected =
        fuzzing::LeadingContents(input, input.longs.size(), input.doubles.size(), input.strings.size());
    platform::ComPtr<HostDataStream> written;
    Require(platform::ComObject<host::DataStream>::Create(nullptr, written.Out()) == S_OK);
    Require(woodpol::WriteConfigStream(record, written.Get()));
    Require(fuzzing::ContentsOf(written.Get()) == expected);
    return 0;
}
