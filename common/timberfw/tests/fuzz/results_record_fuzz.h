// The fuzz body of a module's results record in a host data stream, over the module's record
// layout: the input is the stream (stream_input.h).
//
// Besides the sanitizers' faults it finds a failed read that changed the record, and a record
// read that does not hold exactly the first 18 longs (cut to 16 bits), the layout's doubles and 6
// texts of the stream, or does not write and read back to the same stream contents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/modulecore/testing/fuzz/record_stream_check.h"
#include "common/modulecore/testing/fuzz/stream_input.h"
#include "common/timberfw/ec5_calc_record_stream.h"
#include "platform/com/bstr.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace timberfw_fuzz {

inline constexpr std::size_t kRecordLongs = 18;
inline constexpr std::size_t kRecordStrings = 6;

// A record unlike a fresh one in every channel.
inline timberfw::EC5_CalcRecord KeptRecord()
{
    timberfw::EC5_CalcRecord record;
    record.CheckFlags = -2;
    record.RatioLimit = 0.9;
    record.Messages.CaseTextFinZ = "kept";
    return record;
}

// The front of each channel as the record holds it: every long field is 16 bits wide.
inline fuzzing::StreamContents ExpectedRecord(const fuzzing::StreamInput& input, std::size_t doubles)
{
    fuzzing::Require(input.longs.size() >= kRecordLongs && input.doubles.size() >= doubles &&
                     input.strings.size() >= kRecordStrings);
    fuzzing::StreamContents expected;
    for (std::size_t i = 0; i < kRecordLongs; ++i) expected.longs.push_back(static_cast<SHORT>(input.longs.at(i)));
    for (std::size_t i = 0; i < doubles; ++i) expected.doubleBits.push_back(hostexchange::Bits(input.doubles.at(i)));
    for (std::size_t i = 0; i < kRecordStrings; ++i) {
        const std::u16string& text = input.strings.at(i);
        platform::BStr copy;
        copy.Attach(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
        expected.strings.push_back(copy.ToUtf8());
    }
    return expected;
}

// One input through the reader and writer of a record of `doubles` doubles.
inline int FuzzResultsRecord(const std::uint8_t* data, std::size_t size,
                             const fuzzing::RecordStream<timberfw::EC5_CalcRecord>& stream, std::size_t doubles)
{
    fuzzing::FuzzBytes bytes(data, size);
    const fuzzing::StreamInput input = fuzzing::DecodeStreamInput(bytes);
    platform::ComPtr<host::DataStream> host = fuzzing::StreamOf(input);

    timberfw::EC5_CalcRecord record = KeptRecord();
    if (stream.read(host.Get(), record) == 1)
        stream.CheckRead(record, ExpectedRecord(input, doubles));
    else
        fuzzing::Require(stream.Written(record) == stream.Written(KeptRecord()));
    return 0;
}

}  // namespace timberfw_fuzz
