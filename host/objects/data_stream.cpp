/*
 * Keeps what is written in three typed vectors and reads each back in order through its own
 * position. Writes append to their channel without moving its read position, so reads and writes
 * may alternate. Counting and seeking choose the channel by number, the other slots by the type of
 * value. The vectors are taken from stream storage at construction and given back at destruction.
 */
#include "host/objects/data_stream.h"

#include <utility>

#include "host/objects/stream_storage.h"
#include "platform/com/bstr.h"

namespace host {
namespace {

template <class V>
[[gnu::noinline]] void AppendGrowing(std::vector<V>& values, V value)
{
    values.push_back(value);
}

// The value at the end; growing the channel is out of line, so that a write into room already
// there saves no registers.
template <class V>
void Append(std::vector<V>& values, V value)
{
    if (values.size() == values.capacity()) [[unlikely]]
        return AppendGrowing(values, value);
    values.push_back(value);
}

}  // namespace

DataStream::DataStream()
{
    // The vectors must arrive empty, since whatever they held would count as written values.
    StreamStorage storage = TakeStreamStorage();
    longs_.values = std::move(storage.longs);
    doubles_.values = std::move(storage.doubles);
    strings_.values = std::move(storage.strings);
}

DataStream::~DataStream()
{
    ReturnStreamStorage({std::move(longs_.values), std::move(doubles_.values), std::move(strings_.values)});
}

// The channels differ in type, so use has to accept each of them; GetCount and Seek therefore pass
// generic lambdas.
template <class Use>
HRESULT DataStream::OnChannel(LONG channel, const Use& use)
{
    switch (channel) {
    case STREAM_CHANNEL_LONGS: return use(longs_);
    case STREAM_CHANNEL_DOUBLES: return use(doubles_);
    case STREAM_CHANNEL_STRINGS: return use(strings_);
    default: return E_INVALIDARG;
    }
}

template <class V>
HRESULT DataStream::ReadNext(Channel<V>& channel, V* value)
{
    // A failed read does not move the position, so after E_FAIL at the end one more write makes
    // the next read succeed.
    if (!value) return E_POINTER;
    if (channel.AtEnd()) return E_FAIL;
    *value = channel.values[channel.next++];
    return S_OK;
}

HRESULT DataStream::EndFlag(bool atEnd, LONG* flag)
{
    if (!flag) return E_POINTER;
    *flag = atEnd ? 1 : 0;
    return S_OK;
}

HRESULT DataStream::Reset()
{
    return log_.Serve(SlotReset, [&] {
        // Clearing keeps the capacity of the vectors, so refilling the stream up to its earlier
        // size allocates no new room in them.
        longs_.Clear();
        doubles_.Clear();
        strings_.Clear();
        return S_OK;
    });
}

HRESULT DataStream::GetCount(LONG channel, LONG* count)
{
    return log_.Serve(SlotGetCount, [&] {
        if (!count) return E_POINTER;
        return OnChannel(channel, [&](const auto& c) {
            *count = static_cast<LONG>(c.values.size());
            return S_OK;
        });
    }, channel);
}

HRESULT DataStream::Seek(LONG channel, LONG position)
{
    return log_.Serve(SlotSeek, [&] {
        return OnChannel(channel, [&](auto& c) {
            // The position just past the last value is valid: the next read fails.
            if (position < 0 || static_cast<std::size_t>(position) > c.values.size()) return E_INVALIDARG;
            // Only reading moves: with three values, positions 0 to 3 are accepted, and after a
            // seek to 0 a write still becomes the fourth value.
            c.next = static_cast<std::size_t>(position);
            return S_OK;
        });
    }, channel, position);
}

HRESULT DataStream::WriteLong(LONG value)
{
    return log_.Serve(SlotWriteLong, [this, value] {
        Append(longs_.values, value);
        return S_OK;
    }, value);
}

HRESULT DataStream::ReadLong(LONG* value)
{
    return log_.Serve(SlotReadLong, [this, value] { return ReadNext(longs_, value); });
}

HRESULT DataStream::WriteDouble(double value)
{
    return log_.Serve(SlotWriteDouble, [this, value] {
        Append(doubles_.values, value);
        return S_OK;
    }, value);
}

HRESULT DataStream::ReadDouble(double* value)
{
    return log_.Serve(SlotReadDouble, [this, value] { return ReadNext(doubles_, value); });
}

HRESULT DataStream::WriteString(BSTR value)
{
    // The length is taken from the BSTR, not from a terminator, so zero characters inside the text
    // are kept.
    return log_.Serve(SlotWriteString, [&] {
        // A null BSTR is the empty string.
        strings_.values.emplace_back(value ? value : u"", SysStringLen(value));
        return S_OK;
    }, value);
}

HRESULT DataStream::ReadString(BSTR* value)
{
    // Done before Serve, so the caller gets null even when an injected failure skips the body.
    if (value) *value = nullptr;
    return log_.Serve(SlotReadString, [&] {
        if (!value) return E_POINTER;
        if (strings_.AtEnd()) return E_FAIL;
        const std::u16string& text = strings_.values[strings_.next];
        *value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (!*value) return E_OUTOFMEMORY;
        // Moved on only once the copy exists: a read that ran out of memory can be repeated and
        // gets the same text.
        ++strings_.next;
        return S_OK;
    });
}

HRESULT DataStream::GetEndOfLongs(LONG* atEnd)
{
    return log_.Serve(SlotGetEndOfLongs, [&] { return EndFlag(longs_.AtEnd(), atEnd); });
}

// Strings have no such slot; their reader has to go by GetCount or by the E_FAIL of ReadString.
HRESULT DataStream::GetEndOfDoubles(LONG* atEnd)
{
    return log_.Serve(SlotGetEndOfDoubles, [&] { return EndFlag(doubles_.AtEnd(), atEnd); });
}

}  // namespace host
