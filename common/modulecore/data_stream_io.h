// The module's side of the host data stream: an owned stream, and typed writers and readers
// that stop at the first failed operation.
#pragma once

#include <cstdint>
#include <string>

#include "hostapi/host_data_stream.h"
#include "platform/com/comptr.h"

namespace modulecore {

// A new host data stream (in-process or local server); null when creation fails.
platform::ComPtr<HostDataStream> CreateDataStream();

// Where a writer or reader starts: a whole record from the start of the stream, or a block
// inside a record at the stream's current positions.
enum class StreamStart { kRecord, kCurrentPosition };

// Writes records: Reset first, then fields in order. ok() turns false at the first failure,
// after which nothing more is written.
class StreamWriter {
public:
    explicit StreamWriter(HostDataStream* stream, StreamStart start = StreamStart::kRecord);
    bool ok() const { return ok_; }
    StreamWriter& Long(LONG value) { return ok_ ? Check(stream_->WriteLong(value)) : *this; }
    StreamWriter& Short(SHORT value) { return Long(value); }  // 16-bit fields travel as longs
    StreamWriter& Double(double value) { return ok_ ? Check(stream_->WriteDouble(value)) : *this; }
    StreamWriter& String(const std::string& value);

private:
    StreamWriter& Check(HRESULT hr)
    {
        if (FAILED(hr)) ok_ = false;
        return *this;
    }
    HostDataStream* stream_;
    bool ok_;
};

// Reads records: seeks channels 3, 1 and 2 to their start, then fields in the writer's order.
// ok() turns false at the first failure; the failed and later fields keep their values.
class StreamReader {
public:
    explicit StreamReader(HostDataStream* stream, StreamStart start = StreamStart::kRecord);
    bool ok() const { return ok_; }
    StreamReader& Long(LONG& value)
    {
        LONG read = 0;
        if (ok_ && Check(stream_->ReadLong(&read)).ok_) value = read;
        return *this;
    }
    StreamReader& Short(SHORT& value)  // a long, cut to 16 bits
    {
        LONG read = 0;
        if (ok_ && Check(stream_->ReadLong(&read)).ok_) value = static_cast<SHORT>(read);
        return *this;
    }
    // A long that must fit 16 bits: one that does not is refused, and the read fails.
    StreamReader& ExactShort(SHORT& value)
    {
        LONG read = 0;
        if (ok_ && Check(stream_->ReadLong(&read)).ok_) {
            if (read < -32768 || read > 32767) ok_ = false;
            else value = static_cast<SHORT>(read);
        }
        return *this;
    }
    // A long that must fit 8 bits (a character code), refused as ExactShort refuses.
    StreamReader& ExactByte(std::int8_t& value)
    {
        LONG read = 0;
        if (ok_ && Check(stream_->ReadLong(&read)).ok_) {
            if (read < -128 || read > 127) ok_ = false;
            else value = static_cast<std::int8_t>(read);
        }
        return *this;
    }
    StreamReader& Double(double& value)
    {
        double read = 0.0;
        if (ok_ && Check(stream_->ReadDouble(&read)).ok_) value = read;
        return *this;
    }
    StreamReader& String(std::string& value);
    // 1 while values remain in both the longs and the doubles channel.
    bool MoreData();

private:
    StreamReader& Check(HRESULT hr)
    {
        if (FAILED(hr)) ok_ = false;
        return *this;
    }
    HostDataStream* stream_;
    bool ok_;
};

}  // namespace modulecore
