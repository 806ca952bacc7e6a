// Fuzz target of woodfr's results record in a host data stream, by its layout of 133 doubles:
// the input is the stream (stream_input.h); what it finds: results_record_fuzz.h.
#include "common/timberfw/tests/fuzz/results_record_fuzz.h"
#include "modules/woodfr/fr_record_layout.h"

namespace {

constexpr std::size_t kFrDoubles = 133;

int WriteFrRecord(const timberfw::EC5_CalcRecord& record, HostDataStream* stream)
{
    return timberfw::WriteResultsRecord(woodfr::FrRecordLayout(), record, stream);
}

int ReadFrRecord(HostDataStream* stream, timberfw::EC5_CalcRecord& record)
{
    return timberfw::ReadResultsRecord(woodfr::FrRecordLayout(), stream, record);
}

constexpr fuzzing::RecordStream<timberfw::EC5_CalcRecord> kFrStream{WriteFrRecord, ReadFrRecord};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return timberfw_fuzz::FuzzResultsRecord(data, size, kFrStream, kFrDoubles);
}
