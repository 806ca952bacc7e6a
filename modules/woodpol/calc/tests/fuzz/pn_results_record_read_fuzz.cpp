// Fuzz target of the PN-B-03150 results record in a host data stream: the input is the stream
// (stream_input.h).
//
// Besides the sanitizers' faults it finds a failed read that changed the record, and a record
// read that does not hold exactly the streamed values (each field travels once, and a 16-bit
// field takes only a long that fits it) or does not write and read back to the same stream
// contents.
#include <cstddef>
#include <cstdint>

#include "common/modulecore/testing/fuzz/record_stream_check.h"
#include "common/modulecore/testing/fuzz/stream_input.h"
#include "modules/woodpol/calc/pn_result_stream.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;
using woodpol::CODE_Result;

constexpr fuzzing::RecordStream<CODE_Result> kStream{woodpol::WriteResultsRecord, woodpol::ReadResultsRecord};

// A record unlike the defaults in each channel and in the selection.
CODE_Result Kept()
{
    CODE_Result record;
    record.Status = woodpol::kStatusNotCheckable;
    record.StressCase = 5;
    record.Ratio = 0.75;
    record.Text.Selection = {1, -2, 3, -4};
    record.Text.TextInstZ = "kept";
    return record;
}

// The first values of each channel, as many as the record holds.
fuzzing::StreamContents Expected(const fuzzing::StreamInput& input)
{
    return fuzzing::LeadingContents(input, woodpol::kResultLongCount, woodpol::kResultDoubleCount,
                                    woodpol::kResultStringCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    const fuzzing::StreamInput input = fuzzing::DecodeStreamInput(bytes);
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(input);

    CODE_Result record = Kept();
    if (woodpol::ReadResultsRecord(stream.Get(), record) == 1) {
        kStream.CheckRead(record, Expected(input));
    } else {
        Require(record == Kept());
    }
    return 0;
}
