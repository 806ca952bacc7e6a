// Typed writes and reads at a host data stream's current positions, without the reset or the
// seeks with which a whole record starts: for blocks inside a record and for short host lists.
// ok() turns false at the first failed operation, after which nothing more is done and the
// failed and later fields keep their values.
#pragma once

#include <vector>

#include "hostapi/host_data_stream.h"

namespace codefw {

class ChannelWriter {
public:
    explicit ChannelWriter(HostDataStream* stream) : stream_(stream), ok_(stream != nullptr) {}
    bool ok() const { return ok_; }
    ChannelWriter& Long(LONG value);
    ChannelWriter& Short(SHORT value) { return Long(value); }  // sign-extended
    ChannelWriter& Double(double value);

private:
    HostDataStream* stream_;
    bool ok_;
};

class ChannelReader {
public:
    explicit ChannelReader(HostDataStream* stream) : stream_(stream), ok_(stream != nullptr) {}
    bool ok() const { return ok_; }
    ChannelReader& Long(LONG& value);
    ChannelReader& Short(SHORT& value);  // a long, cut to 16 bits
    ChannelReader& Double(double& value);

private:
    HostDataStream* stream_;
    bool ok_;
};

}  // namespace codefw
