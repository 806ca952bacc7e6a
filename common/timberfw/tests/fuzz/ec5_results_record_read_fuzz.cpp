// Fuzz target of the timber results record in a host data stream, woodeu's layout of 127
// doubles: the input is the stream (stream_input.h); what it finds: results_record_fuzz.h.
#include "common/timberfw/tests/fuzz/results_record_fuzz.h"

namespace {

constexpr std::size_t kDoubles = 127;

constexpr fuzzing::RecordStream<timberfw::EC5_CalcRecord> kStream{timberfw::WriteResultsRecord,
                                                                  timberfw::ReadResultsRecord};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return timberfw_fuzz::FuzzResultsRecord(data, size, kStream, kDoubles);
}
