// What the fuzz target of a record reader holds of a record read from the host data stream: it
// writes the contents expected of the input, and reads back from them to the same contents.
#pragma once

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "host/objects/host_object.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace fuzzing {

// A record's writer and reader, as the module declares them.
template <class Record>
struct RecordStream {
    int (*write)(const Record&, HostDataStream*);
    int (*read)(HostDataStream*, Record&);

    // What the record writes into a new stream; the write must succeed.
    StreamContents Written(const Record& record) const
    {
        platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
        Require(write(record, stream.Get()) == 1);
        return ContentsOf(stream.Get());
    }

    void CheckRead(const Record& record, const StreamContents& expected) const
    {
        const StreamContents written = Written(record);
        Require(written == expected);
        platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
        Require(write(record, stream.Get()) == 1);
        Record reread;
        Require(read(stream.Get(), reread) == 1);
        Require(Written(reread) == written);
    }
};

}  // namespace fuzzing
