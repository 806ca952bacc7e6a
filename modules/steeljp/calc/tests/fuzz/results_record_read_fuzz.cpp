// Fuzz target of the results record in a host data stream: the input is the stream
// (stream_input.h).
//
// Besides the sanitizers' faults it finds a failed read that changed the record, and a record
// read that does not hold exactly the streamed values (16- and 8-bit fields cut from their
// longs, the field that travels twice the later value, compCorner 0) or does not write and read back to the same stream contents.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "common/modulecore/stream_fields.h"
#include "common/modulecore/testing/fuzz/record_stream_check.h"
#include "common/modulecore/testing/fuzz/stream_input.h"
#include "modules/steeljp/calc/result_items.h"
#include "modules/steeljp/calc/result_stream.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;
using modulecore::FieldKind;
using steeljp::CODE_Result;

constexpr fuzzing::RecordStream<CODE_Result> kStream{steeljp::WriteResultsRecord, steeljp::ReadResultsRecord};

// A record unlike the defaults in each channel and in the field that is not streamed.
CODE_Result Kept()
{
    CODE_Result record;
    record.status = steeljp::kStatusNotCheckable;
    record.family = 3;
    record.governingRatio = 0.75;
    record.text.text1 = "kept";
    record.compCorner = 3;
    return record;
}

// A long as a field of this kind holds it and writes it back.
LONG AsField(FieldKind kind, LONG value)
{
    switch (kind) {
    case FieldKind::Short: return static_cast<SHORT>(value);
    case FieldKind::Byte: return static_cast<std::int8_t>(value);
    default: return value;
    }
}

// One streamed value, as the field of its kind holds it and writes it back.
struct Streamed {
    LONG channel;
    LONG whole = 0;
    std::uint64_t bits = 0;
    std::string text;
};

Streamed TakeStreamed(const steeljp::ResultItem& item, const fuzzing::StreamInput& input, std::size_t (&next)[3])
{
    const LONG channel = modulecore::ChannelOf(item.kind);
    std::size_t& at = next[channel - STREAM_CHANNEL_LONGS];
    switch (channel) {
    case STREAM_CHANNEL_LONGS: return {channel, AsField(item.kind, input.longs.at(at++)), 0, {}};
    case STREAM_CHANNEL_DOUBLES: return {channel, 0, hostexchange::Bits(input.doubles.at(at++)), {}};
    default: {
        const std::u16string& text = input.strings.at(at++);
        platform::BStr copy;
        copy.Attach(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
        return {channel, 0, 0, copy.ToUtf8()};
    }
    }
}

const void* AddressOf(const steeljp::ResultItem& item, const CODE_Result& record)
{
    return std::visit([](const auto* field) -> const void* { return field; }, item.of(record));
}

// The streamed values, from the start of each channel, as the record holds them: a field that
// travels twice keeps the value read last.
fuzzing::StreamContents Expected(const fuzzing::StreamInput& input)
{
    const std::span<const steeljp::ResultItem> items = steeljp::ResultItems();
    std::vector<Streamed> streamed;
    std::size_t next[3] = {0, 0, 0};
    for (const steeljp::ResultItem& item : items) streamed.push_back(TakeStreamed(item, input, next));
    const CODE_Result probe;
    fuzzing::StreamContents expected;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::size_t last = i;
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (AddressOf(items[j], probe) == AddressOf(items[i], probe)) last = j;
        const Streamed& value = streamed[last];
        switch (value.channel) {
        case STREAM_CHANNEL_LONGS: expected.longs.push_back(value.whole); break;
        case STREAM_CHANNEL_DOUBLES: expected.doubleBits.push_back(value.bits); break;
        default: expected.strings.push_back(value.text);
        }
    }
    return expected;
}

void CheckRead(const CODE_Result& record, const fuzzing::StreamInput& input)
{
    Require(record.compCorner == 0);
    kStream.CheckRead(record, Expected(input));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    const fuzzing::StreamInput input = fuzzing::DecodeStreamInput(bytes);
    platform::ComPtr<host::DataStream> stream = fuzzing::StreamOf(input);

    CODE_Result record = Kept();
    if (steeljp::ReadResultsRecord(stream.Get(), record) == 1) {
        CheckRead(record, input);
    } else {
        Require(record.compCorner == Kept().compCorner);
        Require(kStream.Written(record) == kStream.Written(Kept()));
    }
    return 0;
}
