// Fuzz target of the timber results record in a host data stream: the input is the stream
// (stream_input.h).
//
// Besides the sanitizers' faults it finds a failed read that changed the record, and a record
// read that does not hold exactly the first 18 longs (cut to 16 bits), 127 doubles and 6 texts
// of the stream, or does not write and read back to the same stream contents.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/modulecore/testing/fuzz/record_stream_check.h"
#include "common/modulecore/testing/fuzz/stream_input.h"
#include "common/timberfw/ec5_calc_record_stream.h"
#include "platform/com/bstr.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;
using fuzzing::StreamContents;
using timberfw::EC5_CalcRecord;

constexpr std::size_t kLongs = 18;
constexpr std::size_t kDoubles = 127;
constexpr std::size_t kStrings = 6;

constexpr fuzzing::RecordStream<EC5_CalcRecord> kStream{timberfw::WriteResultsRecord, timberfw::ReadResultsRecord};

// A record unlike a fresh one in every channel.
EC5_CalcRecord Kept()
{
    EC5_CalcRecord record;
    record.CheckFlags = -2;
    record.RatioLimit = 0.9;
    record.Messages.CaseTextFinZ = "kept";
    return record;
}

// The front of each channel as the record holds it: every long field is 16 bits wide.
StreamContents Expected(const fuzzing::StreamInput& input)
{
    Require(input.longs.size() >= kLongs && input.doubles.size() >= kDoubles && input.strings.size() >= kStrings);
    StreamContents expected;
    for (std::size_t i = 0; i < kLongs; ++i) expected.longs.push_back(static_cast<SHORT>(input.longs.at(i)));
    for (std::size_t i = 0; i < kDoubles; ++i) expected.doubleBits.push_back(hostexchange::Bits(input.doubles.at(i)));
    for (std::size_t i = 0; i < kStrings; ++i) {
        const std::u16string& text = input.strings.at(i);
        platform::BStr copy;
        copy.Attach(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
        expected.strings.push_back(copy.ToUtf8());
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    const fuzzing::StreamInput input = fuzzing::DecodeStreamInput(bytes);
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(input);

    EC5_CalcRecord record = Kept();
    if (timberfw::ReadResultsRecord(stream.Get(), record) == 1)
        kStream.CheckRead(record, Expected(input));
    else
        Require(kStream.Written(record) == kStream.Written(Kept()));
    return 0;
}
