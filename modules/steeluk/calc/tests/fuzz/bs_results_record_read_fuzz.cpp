// Fuzz target of the BS results record in a host data stream: the input is the stream
// (stream_input.h).
//
// Besides the sanitizers' faults it finds a failed read that changed the record, and a record
// read that does not hold exactly the streamed values (each field travels once, and a 16- or
// 8-bit field takes only a long that fits it) or does not write and read back to the same
// stream contents.
#include <cstddef>
#include <cstdint>

#include "common/modulecore/testing/fuzz/record_stream_check.h"
#include "common/modulecore/testing/fuzz/stream_input.h"
#include "modules/steeluk/calc/result_stream.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;
using steeluk::CODE_Result;

constexpr fuzzing::RecordStream<CODE_Result> kStream{steeluk::WriteResultsRecord, steeluk::ReadResultsRecord};

// A record unlike the defaults in each channel and in a kept field.
CODE_Result Kept()
{
    CODE_Result record;
    record.Status = steeluk::kStatusNotCheckable;
    record.SectionFamily = 3;
    record.Ratio = 0.75;
    record.WebRatio = 31.5;
    record.CurveZ = 'c';
    record.ResultText.text1 = "kept";
    return record;
}

// The first values of each channel, as many as the record holds.
fuzzing::StreamContents Expected(const fuzzing::StreamInput& input)
{
    return fuzzing::LeadingContents(input, steeluk::kResultLongCount, steeluk::kResultDoubleCount,
                                    steeluk::kResultStringCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    const fuzzing::StreamInput input = fuzzing::DecodeStreamInput(bytes);
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(input);

    CODE_Result record = Kept();
    if (steeluk::ReadResultsRecord(stream.Get(), record) == 1)
        kStream.CheckRead(record, Expected(input));
    else
        Require(record == Kept());
    return 0;
}
