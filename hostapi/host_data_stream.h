// The host's serial data object: three ordered channels (1 longs, 2 doubles, 3 strings), each
// with its own read position. The creator owns the stream and releases it after the hand-over.
#pragma once

#include "platform/com/unknown.h"

inline constexpr CLSID CLSID_HostDataStream = platform::MakeGuid("{5BA2AF31-A3F6-11D3-9A6C-00105AC6705D}");

inline constexpr LONG STREAM_CHANNEL_LONGS = 1;
inline constexpr LONG STREAM_CHANNEL_DOUBLES = 2;
inline constexpr LONG STREAM_CHANNEL_STRINGS = 3;

struct HostDataStream : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{75F51A01-A064-11D3-9A65-00105AC6705D}");
    using base_interface = IDispatch;

    // 7: empties all channels and rewinds them; every writer calls it first.
    virtual HRESULT Reset() = 0;
    // 8: number of values in a channel; an unknown channel fails.
    virtual HRESULT GetCount(LONG channel, LONG* count) = 0;
    // 9: the next read of the channel returns the value at this 0-based index (0..count).
    virtual HRESULT Seek(LONG channel, LONG position) = 0;
    // 10, 11: append to / read the next of channel 1; a read past the end fails.
    virtual HRESULT WriteLong(LONG value) = 0;
    virtual HRESULT ReadLong(LONG* value) = 0;
    // 12, 13: channel 2.
    virtual HRESULT WriteDouble(double value) = 0;
    virtual HRESULT ReadDouble(double* value) = 0;
    // 14, 15: channel 3; the stream copies what it is given, the reader frees what it gets.
    virtual HRESULT WriteString(BSTR value) = 0;
    virtual HRESULT ReadString(BSTR* value) = 0;
    // 16, 17: 0 while values remain to be read in channel 1 / channel 2, else 1.
    virtual HRESULT GetEndOfLongs(LONG* atEnd) = 0;
    virtual HRESULT GetEndOfDoubles(LONG* atEnd) = 0;

protected:
    ~HostDataStream() = default;
};
