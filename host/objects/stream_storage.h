// The storage of a host data stream's channels, passed on from a stream released to the next
// one made on the same thread: a host makes and drops a stream for each record it hands over,
// and the next stream takes the room of the last instead of allocating its own.
#pragma once

#include <string>
#include <vector>

#include "platform/com/types.h"

namespace host {

struct StreamStorage {
    std::vector<LONG> longs;
    std::vector<double> doubles;
    std::vector<std::u16string> strings;
};

// Empty channels: those of the last stream released on this thread, else new ones with room for
// a whole member definition.
StreamStorage TakeStreamStorage();
// Keeps a released stream's storage, emptied, for the next stream of the thread; one stream's
// storage at most (a second is freed).
void ReturnStreamStorage(StreamStorage storage);

}  // namespace host
