#include "common/modulecore/data_stream_io.h"

#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"

namespace modulecore {

platform::ComPtr<HostDataStream> CreateDataStream()
{
    platform::ComPtr<HostDataStream> stream;
    if (FAILED(CoCreateInstance(CLSID_HostDataStream, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                HostDataStream::iid, stream.OutVoid())))
        stream.Reset();
    return stream;
}

StreamWriter::StreamWriter(HostDataStream* stream, StreamStart start) : stream_(stream), ok_(stream != nullptr)
{
    if (ok_ && start == StreamStart::kRecord) Check(stream_->Reset());
}

StreamWriter& StreamWriter::String(const std::string& value)
{
    if (!ok_) return *this;
    platform::BStr text(value);
    return Check(stream_->WriteString(text.Get()));
}

StreamReader::StreamReader(HostDataStream* stream, StreamStart start) : stream_(stream), ok_(stream != nullptr)
{
    if (start != StreamStart::kRecord) return;
    for (LONG channel : {STREAM_CHANNEL_STRINGS, STREAM_CHANNEL_LONGS, STREAM_CHANNEL_DOUBLES})
        if (ok_) Check(stream_->Seek(channel, 0));
}

StreamReader& StreamReader::String(std::string& value)
{
    if (!ok_) return *this;
    platform::BStr read;
    Check(stream_->ReadString(read.Out()));
    if (ok_) read.ToUtf8(value);
    return *this;
}

bool StreamReader::MoreData()
{
    if (!ok_) return false;
    LONG longsEnd = 1, doublesEnd = 1;
    if (FAILED(stream_->GetEndOfLongs(&longsEnd)) || FAILED(stream_->GetEndOfDoubles(&doublesEnd))) return false;
    return longsEnd == 0 && doublesEnd == 0;
}

}  // namespace modulecore
