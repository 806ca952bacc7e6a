#include "platform/com/registry_stamp.h"

#include <sys/stat.h>

#include "platform/registry/registry.h"

namespace platform {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

std::int64_t Nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

}  // namespace

RegistryStamp CurrentRegistryStamp()
{
    RegistryStamp stamp;
    stamp.path = registry::FilePath();
    struct stat status {};
    if (::stat(stamp.path.c_str(), &status) != 0) return stamp;
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modified = Nanoseconds(status.st_mtim);
    stamp.changed = Nanoseconds(status.st_ctim);
    return stamp;
}

}  // namespace platform
