/*
 * Each call touches the stream only while ok_ holds, so a chain of calls needs one check of ok()
 * at its end.
 */
#include "common/codefw/memb_def_channel_io.h"

namespace codefw {

ChannelWriter& ChannelWriter::Long(LONG value)
{
    if (ok_ && FAILED(stream_->WriteLong(value))) ok_ = false;
    return *this;
}

ChannelWriter& ChannelWriter::Double(double value)
{
    if (ok_ && FAILED(stream_->WriteDouble(value))) ok_ = false;
    return *this;
}

ChannelReader& ChannelReader::Long(LONG& value)
{
    LONG read = 0;
    if (ok_ && FAILED(stream_->ReadLong(&read))) ok_ = false;
    if (ok_) value = read;
    return *this;
}

ChannelReader& ChannelReader::Short(SHORT& value)
{
    LONG read = 0;
    Long(read);
    // Long has already tested the read. The cast keeps the low 16 bits: 70000 arrives as 4464.
    if (ok_) value = static_cast<SHORT>(read);
    return *this;
}

ChannelReader& ChannelReader::Double(double& value)
{
    double read = 0.0;
    if (ok_ && FAILED(stream_->ReadDouble(&read))) ok_ = false;
    if (ok_) value = read;
    return *this;
}

}  // namespace codefw
