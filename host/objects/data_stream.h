// The host's data stream: three ordered channels (longs, doubles, strings), each with its own
// read position. A read past the end of a channel answers E_FAIL and leaves a long or double
// out value as it was; a string out value becomes null. End of data looks at the read position
// of channel 1 (GetEndOfLongs) or channel 2 (GetEndOfDoubles) only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/objects/call_log.h"
#include "hostapi/host_data_stream.h"
#include "platform/com/comobject.h"

namespace host {

class DataStream : public platform::ComClass<HostDataStream> {
public:
    using Interface = HostDataStream;
    enum Slot : int {
        SlotReset = 7,
        SlotGetCount,
        SlotSeek,
        SlotWriteLong,
        SlotReadLong,
        SlotWriteDouble,
        SlotReadDouble,
        SlotWriteString,
        SlotReadString,
        SlotGetEndOfLongs,
        SlotGetEndOfDoubles,
    };

    DataStream();
    ~DataStream();
    DataStream(const DataStream&) = delete;
    DataStream& operator=(const DataStream&) = delete;

    CallLog& Log() { return log_; }

    HRESULT Reset() override;
    HRESULT GetCount(LONG channel, LONG* count) override;
    HRESULT Seek(LONG channel, LONG position) override;
    HRESULT WriteLong(LONG value) override;
    HRESULT ReadLong(LONG* value) override;
    HRESULT WriteDouble(double value) override;
    HRESULT ReadDouble(double* value) override;
    HRESULT WriteString(BSTR value) override;
    HRESULT ReadString(BSTR* value) override;
    HRESULT GetEndOfLongs(LONG* atEnd) override;
    HRESULT GetEndOfDoubles(LONG* atEnd) override;

private:
    template <class V>
    struct Channel {
        std::vector<V> values;
        std::size_t next = 0;

        bool AtEnd() const { return next >= values.size(); }
        void Clear()
        {
            values.clear();
            next = 0;
        }
    };

    // Calls use(channel) for channel 1..3; E_INVALIDARG for any other number.
    template <class Use>
    HRESULT OnChannel(LONG channel, const Use& use);
    template <class V>
    static HRESULT ReadNext(Channel<V>& channel, V* value);
    static HRESULT EndFlag(bool atEnd, LONG* flag);

    Channel<LONG> longs_;
    Channel<double> doubles_;
    Channel<std::u16string> strings_;
    CallLog log_;
};

}  // namespace host
