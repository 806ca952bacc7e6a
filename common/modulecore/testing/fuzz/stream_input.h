// Fuzz input as a host data stream: the bytes decode into values of its three channels and into
// failures the stream answers, so that a stream reader meets every kind of value and failure.
//
// The input is a sequence of entries, each a tag byte (taken modulo 8) and its data:
//   0  a long of 4 bytes            4  a UTF-8 string: a length byte, then the bytes
//   1  a long of 1 byte, signed     5  a UTF-16 string: a length byte, then 2 bytes a unit
//   2  a double of 8 bytes          6  a failure: a slot byte and a call byte (see StreamFault)
//   3  a double from a table        7  a long from a table
// Values of each channel keep their order; the channels do not depend on each other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "platform/com/comptr.h"
#include "platform/testing/fuzz/fuzz_bytes.h"

namespace fuzzing {

// The stream answers E_FAIL at the nth call (0: every call) of one of its slots.
struct StreamFault {
    int slot = 0;
    int nth = 0;
};

struct StreamInput {
    std::vector<LONG> longs;
    std::vector<double> doubles;
    std::vector<std::u16string> strings;  // as UTF-16 units, so that lone surrogates can be had
    std::vector<StreamFault> faults;
};

// Decodes entries until the input ends.
StreamInput DecodeStreamInput(FuzzBytes& bytes);

// A new host stream holding the channels, with the failures set. Host objects made after it keep
// no call log.
platform::ComPtr<host::DataStream> StreamOf(const StreamInput& input);

// What a stream holds from the start of each channel, doubles by their bits: equal exactly when
// a reader reads the same values.
struct StreamContents {
    std::vector<LONG> longs;
    std::vector<std::uint64_t> doubleBits;
    std::vector<std::string> strings;

    bool operator==(const StreamContents&) const = default;
};
StreamContents ContentsOf(HostDataStream* stream);

// The text a reader makes of a string of the input.
std::string Utf8Of(const std::u16string& text);

// The first values of each channel of the input, as many of each as a record reads (the input
// holds at least that many): what a record read from it holds, written again.
StreamContents LeadingContents(const StreamInput& input, std::size_t longs, std::size_t doubles,
                               std::size_t strings);

// The bytes that decode to these channels and no failure: seed inputs made from a writer's
// stream. Throws std::length_error for a string longer than 255 bytes.
std::vector<std::uint8_t> EncodeStreamInput(const hostexchange::Channels& channels);

}  // namespace fuzzing
