// Checks of a module's member results through its record stream: a stream of a record, the
// status and the four values the host asks for after a load, and a save that writes back what
// was loaded.
#pragma once

#include <array>

#include <gtest/gtest.h>

#include "common/codefw/member_results.h"
#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "hostapi/host_data_stream.h"
#include "platform/com/comptr.h"

namespace codefwtest {

// A stream holding record as write puts it.
template <class Record>
platform::ComPtr<host::DataStream> RecordStream(const Record& record, int (*write)(const Record&, HostDataStream*))
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(write(record, stream.Get()), 1);
    return stream;
}

inline void ExpectLoadGives(codefw::MemberResults& results, host::DataStream* stream, LONG status,
                            const std::array<double, 4>& values)
{
    ASSERT_EQ(results.Load(stream), 1);
    EXPECT_EQ(results.GetStatus(), status);
    for (int which = 0; which < 4; ++which) EXPECT_EQ(results.GetValue(which), values[which]) << which;
}

inline void ExpectSaveWritesWhatItLoaded(codefw::MemberResults& results, host::DataStream* loaded)
{
    ASSERT_EQ(results.Load(loaded), 1);
    auto saved = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(results.Save(saved.Get()), 1);
    const hostexchange::Channels a = hostexchange::ContentsOf(loaded);
    const hostexchange::Channels b = hostexchange::ContentsOf(saved.Get());
    EXPECT_EQ(b.longs, a.longs);
    EXPECT_EQ(hostexchange::Bits(b.doubles), hostexchange::Bits(a.doubles));
    EXPECT_EQ(b.strings, a.strings);
}

}  // namespace codefwtest
