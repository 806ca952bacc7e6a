#include "host/objects/stream_storage.h"

#include <cstddef>
#include <utility>

namespace host {
namespace {

// Room for a whole member definition from the start: a stream made for one record does not
// grow its channels value by value.
constexpr std::size_t kLongsRoom = 128;
constexpr std::size_t kDoublesRoom = 64;
constexpr std::size_t kStringsRoom = 4;

struct Spare {
    StreamStorage storage;
    bool held = false;

    ~Spare();
};

// Set once the thread's spare is gone: a stream released while its thread ends frees its own.
thread_local bool spareGone = false;
thread_local Spare spare;

Spare::~Spare() { spareGone = true; }

}  // namespace

StreamStorage TakeStreamStorage()
{
    if (!spareGone && spare.held) {
        spare.held = false;
        return std::move(spare.storage);
    }
    StreamStorage storage;
    storage.longs.reserve(kLongsRoom);
    storage.doubles.reserve(kDoublesRoom);
    storage.strings.reserve(kStringsRoom);
    return storage;
}

void ReturnStreamStorage(StreamStorage storage)
{
    if (spareGone || spare.held) return;
    storage.longs.clear();
    storage.doubles.clear();
    storage.strings.clear();
    spare.storage = std::move(storage);
    spare.held = true;
}

}  // namespace host
